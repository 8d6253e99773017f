#include "meta/settings/RateMgr.h"

#include "framework/ui/WindowMgr.h"
#include "platform/rating/RatingService.h"

namespace Kiln {

void RateMgr::Init() {
    mKeyIsShowRateWindow = std::make_unique<Tallow::BoolCfgKey>("RateMgr_IsShowRateWindow", false);
    mKeyStorePage = std::make_unique<Tallow::StringCfgKey>("RateMgr_StorePage", "");
    // A stored address that no longer passes leaves the service without a
    // page, so the request is logged rather than opening it.
    if (!Engine::RatingService::Instance().SetStorePage(mKeyStorePage->Val()))
        Engine::RatingService::Instance().SetStorePage("");
    IsEnabled = true;
}

void RateMgr::TryShowRateWindow(bool force) {
    if (!force && mKeyIsShowRateWindow->Val()) return;
    mKeyIsShowRateWindow->Val(true);
    Tallow::WindowMgr::Instance()->OpenWindow(kRateWindow);
}

bool RateMgr::mStorePage(const std::string& url) {
    if (!Engine::RatingService::Instance().SetStorePage(url)) return false;
    if (mKeyStorePage) mKeyStorePage->Val(url);
    return true;
}

void RateMgr::ShowRate() { Engine::RatingService::Instance().ShowRate(); }

} // namespace Kiln
