/*
 * Looks up the text controls of the statistics page and fills them from StatsMgr. Bind stores the
 * pointers that Refresh writes to, so it belongs before the first Refresh, which OnPreOpen also
 * triggers. Refresh keeps no figures of its own: each call reads them anew, so repeating it brings
 * an open page up to date.
 */
#include "meta/settings/StatsView.h"

#include "framework/ui/BaseWindow.h"
#include "framework/util/FrameworkUtil.h"
#include "framework/util/Util.h"
#include "meta/settings/StatsMgr.h"
#include "platform/ui/Text.h"

#include <string>

namespace Kiln {

void StatsView::Bind(Tallow::BaseWindow& w) {
    // The paths must match the object names in the window's template.
    const std::string page = "Root/BG/mGoStatsPage/";
    txtTotalEarn = w.FindCtrl<Engine::Text>(page + "rowTotalEarn/txtTotalEarn");
    txtTotalSpend = w.FindCtrl<Engine::Text>(page + "rowTotalSpend/txtTotalSpend");
    txtPlayTime = w.FindCtrl<Engine::Text>(page + "rowPlayTime/txtPlayTime");
    txtFloorsUnlocked = w.FindCtrl<Engine::Text>(page + "rowFloorsUnlocked/txtFloorsUnlocked");
    txtPrestiges = w.FindCtrl<Engine::Text>(page + "rowPrestiges/txtPrestiges");
    txtFactoryLevelUps = w.FindCtrl<Engine::Text>(page + "rowFactoryLevelUps/txtFactoryLevelUps");
    txtAdsWatched = w.FindCtrl<Engine::Text>(page + "rowAdsWatched/txtAdsWatched");
}

void StatsView::Refresh() {
    // With the manager off, the texts keep what they last showed.
    if (!StatsMgr::IsEnabled || !StatsMgr::HasInstance()) return;
    const StatsMgr& stats = *StatsMgr::Instance();
    Tallow::Util::SetText(txtTotalEarn, "{0}", FrameworkUtil::ShortStr(stats.mTotalEarn()));
    Tallow::Util::SetText(txtTotalSpend, "{0}", FrameworkUtil::ShortStr(stats.mTotalSpend()));
    // The duration text takes a float: exact to the second for the first
    // 194 days of play, a second or so off after that.
    Tallow::Util::SetText(txtPlayTime, "{0}", Tallow::Util::GetTimeDesc(static_cast<float>(stats.mPlaySeconds()), true));
    // The counts go in as plain integers, without the ShortStr that shortens the money above.
    Tallow::Util::SetText(txtFloorsUnlocked, "{0}", stats.mFloorsUnlocked());
    Tallow::Util::SetText(txtPrestiges, "{0}", stats.mPrestiges());
    Tallow::Util::SetText(txtFactoryLevelUps, "{0}", stats.mFactoryLevelUps());
    Tallow::Util::SetText(txtAdsWatched, "{0}", stats.mAdsWatched());
}

} // namespace Kiln
