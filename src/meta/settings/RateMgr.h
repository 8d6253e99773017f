#pragma once

#include "framework/save/BoolCfgKey.h"
#include "framework/singleton/LogicSingleton.h"

#include <memory>

namespace Kiln {

// Whether the rating prompt has been shown. The prompt itself is the window
// "RateWindow", opened by name through the window manager.
class RateMgr : public Tallow::LogicSingleton<RateMgr> {
public:
    static inline bool IsEnabled = false;
    static constexpr const char* kRateWindow = "RateWindow";

    void Init() override;
    void Clear() override {}
    void InitMsg() {}
    void ClearMsg() {}

    bool mIsShowRateWindow() const { return mKeyIsShowRateWindow && mKeyIsShowRateWindow->Val(); }
    // Opens the prompt when forced or not yet shown, and remembers it.
    void TryShowRateWindow(bool force);
    // The store's rating flow.
    static void ShowRate();

    std::unique_ptr<Tallow::BoolCfgKey> mKeyIsShowRateWindow;
};

} // namespace Kiln
