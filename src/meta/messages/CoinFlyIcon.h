#pragma once

#include "platform/scene/Component.h"

#include <glm/vec3.hpp>

namespace Engine {
class Canvas;
}

namespace Kiln {

enum class CurrencyType : int32_t;

// One coin or diamond flying from where it was earned to the balance bar:
// it bursts out to a scattered point, then curves into the target and
// removes itself. Positions are interface world positions.
class CoinFlyIcon final : public Engine::Component {
public:
    static constexpr float kBurstSecs = 0.25f;
    static constexpr float kFlySecs = 0.55f;
    static constexpr float kIconSize = 64.0f; // reference units

    // Makes one icon under parent (a layer canvas). radius scatters the
    // burst point, in interface units.
    static CoinFlyIcon* Spawn(Engine::GameObject* parent, CurrencyType currency, glm::vec3 start, glm::vec3 target,
                              float radius);

    glm::vec3 mStart{0.0f};
    glm::vec3 mBurst{0.0f};
    glm::vec3 mTarget{0.0f};
    float mElapsed = 0.0f;

    void Update() override;
};

} // namespace Kiln
