#pragma once

// A rising earn text that its owner can remove at once.
class IFlyTxtChild {
public:
    virtual ~IFlyTxtChild() = default;
    virtual void ClearData() = 0;
};
