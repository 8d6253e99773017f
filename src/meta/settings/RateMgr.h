#pragma once

#include "framework/save/BoolCfgKey.h"
#include "framework/save/StringCfgKey.h"
#include "framework/singleton/LogicSingleton.h"

#include <memory>

namespace Kiln {

// Whether the rating prompt has been shown, and the store page the rating
// flow may open. The prompt itself is the window "RateWindow", opened by name
// through the window manager.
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

    // The store page is a setting of the installed game, empty by default:
    // without one a rating request is only logged. An address the rating
    // service refuses (anything but plain https) is not stored.
    std::string mStorePage() const { return mKeyStorePage ? mKeyStorePage->Val() : std::string{}; }
    bool mStorePage(const std::string& url);

    std::unique_ptr<Tallow::BoolCfgKey> mKeyIsShowRateWindow;
    std::unique_ptr<Tallow::StringCfgKey> mKeyStorePage;
};

} // namespace Kiln
