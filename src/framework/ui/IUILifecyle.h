#pragma once

namespace Tallow {

// A part of a window that follows the window's open and close steps.
// DestroyUI is for the owner's tear-down; the framework never calls it.
class IUILifecyle {
public:
    virtual ~IUILifecyle() = default;
    virtual void OnPreOpen() = 0;
    virtual void InitMsg() = 0;
    virtual void ClearMsg() = 0;
    virtual void OnPreClose() = 0;
    virtual void DestroyUI() = 0;
};

} // namespace Tallow
