#include "meta/settings/RateMgr.h"

#include "framework/ui/WindowMgr.h"
#include "platform/rating/RatingService.h"

namespace Kiln {

void RateMgr::Init() {
    mKeyIsShowRateWindow = std::make_unique<Tallow::BoolCfgKey>("RateMgr_IsShowRateWindow", false);
    IsEnabled = true;
}

void RateMgr::TryShowRateWindow(bool force) {
    if (!force && mKeyIsShowRateWindow->Val()) return;
    mKeyIsShowRateWindow->Val(true);
    Tallow::WindowMgr::Instance()->OpenWindow(kRateWindow);
}

void RateMgr::ShowRate() { Engine::RatingService::Instance().ShowRate(); }

} // namespace Kiln
