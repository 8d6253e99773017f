#pragma once

#include <optional>
#include <string_view>

namespace Engine {

// Ease curves of the tween runner. Names are authored in templates, so the
// member names are part of the data format.
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};

class Easing {
public:
    static constexpr int kCount = static_cast<int>(Ease::InOutBounce) + 1;
    // The default of a new tween, as players of tweened interfaces expect.
    static constexpr Ease kDefault = Ease::OutQuad;

    // Eased fraction of a linear fraction; the input is clamped to [0, 1] and
    // the ends map exactly to 0 and 1 (elastic and back overshoot between).
    static float Evaluate(Ease ease, float frac);

    static std::string_view Name(Ease ease);
    static std::optional<Ease> Parse(std::string_view name);
};

} // namespace Engine
