/*
 * Passes each question to the registered provider, or answers with a fixed default when the slot
 * is empty. The slots hold plain pointers that are not owned here, so a provider must stay alive
 * for as long as it is registered.
 */
#include "economy/factory/FactoryMgr.h"

#include "economy/coin/ICoin.h"
#include "economy/factory/IModeFacory.h"
#include "economy/factory/IModeHero.h"
#include "economy/factory/IModeIncome.h"

namespace Kiln {

double FactoryMgr::IncomeBasePerSec() { return mIModeIncome ? mIModeIncome->IncomeBasePerSec() : 0.0; }

int FactoryMgr::CurFacID() { return mIModeFacory ? mIModeFacory->CurFacID() : 1; }

bool FactoryMgr::mCanUnlock() { return mIModeFacory ? mIModeFacory->mCanUnlock() : false; }

bool FactoryMgr::UnlockCurWorld() { return mIModeFacory ? mIModeFacory->UnlockCurWorld() : false; }

CoinBean* FactoryMgr::mCoinBean() { return mICoin ? mICoin->mCoinBean() : nullptr; }

int FactoryMgr::CurMaxHeroLevel() { return mIModeHero ? mIModeHero->CurMaxHeroLevel() : 0; }

std::string FactoryMgr::HeroShowTemplate() { return mIModeHero ? mIModeHero->HeroShowTemplate() : std::string(); }

} // namespace Kiln
