/*
 * Builds tweens from callbacks: begin captures the start value, apply turns the tween's fraction
 * into a value for the setter. Where both are used they share heap state, since begin writes what
 * apply reads on later frames. Each factory registers its tween with the runner before returning
 * it. Shake draws its whole path in begin, and apply only interpolates along it.
 */
#include "platform/motion/Tweens.h"

#include "platform/Random.h"
#include "platform/motion/TweenRunner.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

namespace Engine {

namespace {

template <typename T, typename Lerp>
std::shared_ptr<Tween> MakeTo(Tweens::Getter<T> get, Tweens::Setter<T> set, T end, float secs, Lerp lerp) {
    // Shared because each lambda holds its own copy of what it captures. Seeded with end, so
    // without a getter the value stays at end throughout.
    auto start = std::make_shared<T>(end);
    auto tween = std::make_shared<Tween>(
        secs, [get, start] { if (get) *start = get(); },
        [set, start, end, lerp](float f) { if (set) set(lerp(*start, end, f)); });
    return TweenRunner::Instance().Add(std::move(tween));
}

template <typename T>
T Mix(const T& a, const T& b, float f) {
    // Not clamped, so an overshooting ease carries past the end: from 2 to 4, a fraction of 1.1
    // gives 4.2.
    return a + (b - a) * f;
}

glm::vec3 RandomUnit() {
    // Rejection keeps the directions uniform on the sphere.
    for (int i = 0; i < 16; ++i) {
        glm::vec3 v(Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f));
        float len2 = glm::dot(v, v);
        if (len2 > 1e-4f && len2 <= 1.0f) return v / std::sqrt(len2);
    }
    return glm::vec3(1.0f, 0.0f, 0.0f);
}

glm::vec3 AnyPerpendicular(glm::vec3 v) {
    // The cross product with a parallel axis is zero and cannot be normalized. For a unit v with
    // |x| of 0.9 or more, |y| is at most about 0.44, so the y axis is well clear.
    glm::vec3 axis = std::abs(v.x) < 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
    return glm::normalize(glm::cross(v, axis));
}

} // namespace

std::shared_ptr<Tween> Tweens::To(Getter<float> get, Setter<float> set, float end, float secs) {
    return MakeTo<float>(std::move(get), std::move(set), end, secs, Mix<float>);
}
std::shared_ptr<Tween> Tweens::To(Getter<glm::vec2> get, Setter<glm::vec2> set, glm::vec2 end, float secs) {
    return MakeTo<glm::vec2>(std::move(get), std::move(set), end, secs, Mix<glm::vec2>);
}
std::shared_ptr<Tween> Tweens::To(Getter<glm::vec3> get, Setter<glm::vec3> set, glm::vec3 end, float secs) {
    return MakeTo<glm::vec3>(std::move(get), std::move(set), end, secs, Mix<glm::vec3>);
}
std::shared_ptr<Tween> Tweens::To(Getter<glm::vec4> get, Setter<glm::vec4> set, glm::vec4 end, float secs) {
    return MakeTo<glm::vec4>(std::move(get), std::move(set), end, secs, Mix<glm::vec4>);
}
std::shared_ptr<Tween> Tweens::To(Getter<glm::quat> get, Setter<glm::quat> set, glm::quat end, float secs) {
    return MakeTo<glm::quat>(std::move(get), std::move(set), end, secs,
                             [](const glm::quat& a, const glm::quat& b, float f) {
                                 // Overshooting eases extrapolate; slerp only
                                 // handles [0, 1] well.
                                 return glm::slerp(a, b, std::clamp(f, 0.0f, 1.0f));
                             });
}

std::shared_ptr<Tween> Tweens::FromTo(float from, float to, float secs, Setter<float> set) {
    auto tween = std::make_shared<Tween>(secs, nullptr, [from, to, set](float f) {
        if (set) set(from + (to - from) * f);
    });
    return TweenRunner::Instance().Add(std::move(tween));
}

std::shared_ptr<Tween> Tweens::Shake(Getter<glm::vec3> get, Setter<glm::vec3> set, float secs,
                                     glm::vec3 strength, int vibrato, float randomness, bool fadeOut) {
    struct State {
        glm::vec3 start{0.0f};
        std::vector<glm::vec3> points; // offsets; the last is zero
    };
    auto state = std::make_shared<State>();
    float spread = glm::radians(std::clamp(randomness, 0.0f, 180.0f));
    // A vibrato of 10 over 0.5 s gives 5 segments. Two is the least that leaves a swing between
    // the zero end points.
    int segments = std::max(2, static_cast<int>(std::lround(std::max(vibrato, 1) * std::max(secs, 0.0f))));

    auto begin = [get, state, strength, spread, segments, fadeOut] {
        if (get) state->start = get();
        state->points.clear();
        state->points.push_back(glm::vec3(0.0f)); // starts where the object is
        glm::vec3 dir = RandomUnit();
        for (int i = 1; i < segments; ++i) {
            // With 5 segments the swings reach 1, 0.8, 0.6 and 0.4 of the strength before the
            // closing zero.
            float amplitude = fadeOut ? 1.0f - static_cast<float>(i - 1) / static_cast<float>(segments) : 1.0f;
            state->points.push_back(dir * strength * amplitude);
            // Swing back across the centre, strayed by up to the randomness.
            glm::vec3 back = -dir;
            float angle = Random::Range(-spread, spread);
            // Turning a perpendicular about back picks a random side to lean to; rotating about
            // that axis then tilts back by exactly the angle.
            glm::vec3 axis = glm::angleAxis(Random::Range(0.0f, glm::two_pi<float>()), back) * AnyPerpendicular(back);
            dir = glm::normalize(glm::angleAxis(angle, axis) * back);
        }
        state->points.push_back(glm::vec3(0.0f));
    };
    auto apply = [set, state](float f) {
        // Until begin has run there are no points, and size() - 1 would wrap around.
        if (!set || state->points.size() < 2) return;
        float scaled = std::clamp(f, 0.0f, 1.0f) * static_cast<float>(state->points.size() - 1);
        // At f = 1 with six points, scaled is 5; capping the index at 4 makes local 1, which lands
        // on the last point instead of reading past it.
        size_t index = std::min(static_cast<size_t>(scaled), state->points.size() - 2);
        float local = scaled - static_cast<float>(index);
        set(state->start + Mix(state->points[index], state->points[index + 1], local));
    };
    auto tween = std::make_shared<Tween>(secs, begin, apply);
    // A shake runs at an even pace; an ease would bunch the swings together.
    tween->SetEase(Ease::Linear);
    return TweenRunner::Instance().Add(std::move(tween));
}

} // namespace Engine
