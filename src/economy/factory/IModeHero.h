#pragma once

#include <string>

namespace Kiln {

// A hero provider; this game registers none.
class IModeHero {
public:
    virtual ~IModeHero() = default;
    virtual int CurMaxHeroLevel() = 0;
    virtual std::string HeroShowTemplate() = 0;
};

} // namespace Kiln
