/*
 * Turns a linear fraction into an eased one through the tweeny curves, and converts between Ease
 * values and their names. Evaluate settles the two ends itself and passes just the fractions
 * strictly between 0 and 1 to the switch that picks the curve. Name and Parse read one table
 * indexed by the enum's value, so they agree only while table and enum keep the same order.
 */
#include "platform/motion/Easing.h"

#include <tweeny/easing.h>

#include <array>

namespace Engine {

namespace {

// Entry i names enum value i: index 4 is "InQuad", index 30 "InOutBounce". A name too many fails
// to compile, but a missing one shifts those after it and leaves an empty entry at the end.
constexpr std::array<std::string_view, Easing::kCount> kNames = {
    "Linear",
    "InSine", "OutSine", "InOutSine",
    "InQuad", "OutQuad", "InOutQuad",
    "InCubic", "OutCubic", "InOutCubic",
    "InQuart", "OutQuart", "InOutQuart",
    "InQuint", "OutQuint", "InOutQuint",
    "InExpo", "OutExpo", "InOutExpo",
    "InCirc", "OutCirc", "InOutCirc",
    "InElastic", "OutElastic", "InOutElastic",
    "InBack", "OutBack", "InOutBack",
    "InBounce", "OutBounce", "InOutBounce",
};

template <typename Curve>
float Run(const Curve& curve, float frac) {
    // Running from 0 to 1 makes the result the eased fraction itself: quadraticIn at 0.5 gives
    // 0.25.
    return curve.template run<float>(frac, 0.0f, 1.0f);
}

float RunCurve(Ease ease, float t) {
    using E = tweeny::easing;
    switch (ease) {
    case Ease::Linear: return Run(E::linear, t);
    case Ease::InSine: return Run(E::sinusoidalIn, t);
    case Ease::OutSine: return Run(E::sinusoidalOut, t);
    case Ease::InOutSine: return Run(E::sinusoidalInOut, t);
    case Ease::InQuad: return Run(E::quadraticIn, t);
    case Ease::OutQuad: return Run(E::quadraticOut, t);
    case Ease::InOutQuad: return Run(E::quadraticInOut, t);
    case Ease::InCubic: return Run(E::cubicIn, t);
    case Ease::OutCubic: return Run(E::cubicOut, t);
    case Ease::InOutCubic: return Run(E::cubicInOut, t);
    case Ease::InQuart: return Run(E::quarticIn, t);
    case Ease::OutQuart: return Run(E::quarticOut, t);
    case Ease::InOutQuart: return Run(E::quarticInOut, t);
    case Ease::InQuint: return Run(E::quinticIn, t);
    case Ease::OutQuint: return Run(E::quinticOut, t);
    case Ease::InOutQuint: return Run(E::quinticInOut, t);
    case Ease::InExpo: return Run(E::exponentialIn, t);
    case Ease::OutExpo: return Run(E::exponentialOut, t);
    case Ease::InOutExpo: return Run(E::exponentialInOut, t);
    case Ease::InCirc: return Run(E::circularIn, t);
    case Ease::OutCirc: return Run(E::circularOut, t);
    case Ease::InOutCirc: return Run(E::circularInOut, t);
    case Ease::InElastic: return Run(E::elasticIn, t);
    case Ease::OutElastic: return Run(E::elasticOut, t);
    case Ease::InOutElastic: return Run(E::elasticInOut, t);
    case Ease::InBack: return Run(E::backIn, t);
    case Ease::OutBack: return Run(E::backOut, t);
    case Ease::InOutBack: return Run(E::backInOut, t);
    case Ease::InBounce: return Run(E::bounceIn, t);
    case Ease::OutBounce: return Run(E::bounceOut, t);
    case Ease::InOutBounce: return Run(E::bounceInOut, t);
    }
    // Reached only by a value outside the enum; it eases linearly, matching the fallback in Name.
    return t;
}

} // namespace

float Easing::Evaluate(Ease ease, float frac) {
    // The exponential curves only approach their ends (2^-10 off), and a
    // tween that stops a hair short leaves a window a pixel out of place.
    if (!(frac > 0.0f)) return 0.0f;
    if (frac >= 1.0f) return 1.0f;
    return RunCurve(ease, frac);
}

std::string_view Easing::Name(Ease ease) {
    // A negative value becomes a huge index here, so one comparison covers both ends of the range.
    auto index = static_cast<size_t>(ease);
    return index < kNames.size() ? kNames[index] : std::string_view("Linear");
}

std::optional<Ease> Easing::Parse(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i) {
        // The match is exact, case included: "inquad" finds nothing.
        if (kNames[i] == name) return static_cast<Ease>(i);
    }
    return std::nullopt;
}

} // namespace Engine
