#pragma once

#include "framework/singleton/KySingleton.h"

#include <string>

namespace Kiln {

class CoinBean;
class ICoin;
class IModeFacory;
class IModeHero;
class IModeIncome;

// A facade that lets generic features ask for the current factory and the
// income level without depending on the factory classes. Each member
// forwards to the provider in its slot; an empty slot answers the neutral
// value (0, factory 1, false, nothing).
class FactoryMgr : public Tallow::KySingleton<FactoryMgr> {
public:
    void RegIncome(IModeIncome* provider) { mIModeIncome = provider; }
    void RegFactory(IModeFacory* provider) { mIModeFacory = provider; }
    void RegCoin(ICoin* provider) { mICoin = provider; }
    void RegHero(IModeHero* provider) { mIModeHero = provider; }

    double IncomeBasePerSec();
    int CurFacID();
    bool mCanUnlock();
    bool UnlockCurWorld();
    CoinBean* mCoinBean();
    int CurMaxHeroLevel();
    std::string HeroShowTemplate();

    IModeIncome* mIModeIncome = nullptr;
    IModeFacory* mIModeFacory = nullptr;
    ICoin* mICoin = nullptr;
    IModeHero* mIModeHero = nullptr;
};

} // namespace Kiln
