/*
 * Supplies the numbers and texts of made-up missions. Roll picks a recipe by kind and draws its
 * figures through R, while CoinReward turns a floating-point coin amount into an int that can be
 * stored. Nothing here keeps state apart from the random generator it draws from.
 */
#include "meta/missions/MissionMath.h"

#include "platform/Random.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace Kiln {

// The upper end of Range is exclusive, hence the added 1: R(2, 4) asks for Range(2, 5) and can
// give 2, 3 or 4.
int MissionMath::R(int a, int b) { return Engine::Random::Range(a, b + 1); }

int MissionMath::CoinReward(double coins) {
    // Written as a negated comparison so that a NaN, which fails any comparison, also ends up as
    // 0.
    if (!(coins > 0.0)) return 0;
    if (coins >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
    return static_cast<int>(std::trunc(coins));
}

MissionMath::MadeUp MissionMath::Roll(MissionType kind, double incomeBasePerSec) {
    MadeUp m;
    auto reward = [] { return R(6, 10); };
    switch (kind) {
    case MissionType::C_Earn:
        // The target is 20 to 50 minutes of base income: at 10 a second and a draw of 30 it is 10
        // * 60 * 30 = 18000.
        m.target = incomeBasePerSec * 60.0 * R(20, 50);
        m.reward = reward();
        m.desc = "Earn {0} cash";
        break;
    case MissionType::C_Spend:
        m.target = incomeBasePerSec * 60.0 * R(20, 50);
        m.reward = reward();
        m.desc = "Spend {0} cash";
        break;
    case MissionType::C_KillEnemyCount:
        m.target = R(2, 4);
        m.reward = reward();
        m.desc = "Kill Enemy {0} times";
        break;
    case MissionType::C_KillBossCount:
        m.target = 1;
        m.reward = reward();
        m.desc = "Kill Boss";
        break;
    case MissionType::C_WinFloor:
        m.target = R(2, 4);
        m.reward = reward();
        m.desc = "Win for {0} times";
        break;
    case MissionType::C_MergeHeroTimes:
        m.target = R(3, 5);
        m.reward = reward();
        m.desc = "Merge for {0} times";
        break;
    case MissionType::C_PlayTime:
        // Counted in minutes, matching MissionMgr::OnPlayTimeChange, which divides seconds by 60.
        m.target = R(3, 5);
        m.reward = reward();
        m.desc = "Play for {0}m";
        break;
    case MissionType::C_AdClickCount:
        m.target = R(3, 5);
        m.reward = reward();
        m.desc = "Click AD {0} Times";
        break;
    case MissionType::C_AdClickMulti:
        m.target = 1;
        m.reward = reward();
        m.desc = "Click Multi AD";
        break;
    default:
        break;
    }
    return m;
}

} // namespace Kiln
