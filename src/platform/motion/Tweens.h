#pragma once

#include "platform/motion/Tween.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <functional>
#include <memory>

namespace Engine {

// Factories of value tweens, registered with the shared runner. The start
// value is read through the getter when the tween begins (after its delay),
// so a tween queued behind another starts from where that one left off.
class Tweens {
public:
    template <typename T>
    using Getter = std::function<T()>;
    template <typename T>
    using Setter = std::function<void(const T&)>;

    static std::shared_ptr<Tween> To(Getter<float> get, Setter<float> set, float end, float secs);
    static std::shared_ptr<Tween> To(Getter<glm::vec2> get, Setter<glm::vec2> set, glm::vec2 end, float secs);
    static std::shared_ptr<Tween> To(Getter<glm::vec3> get, Setter<glm::vec3> set, glm::vec3 end, float secs);
    static std::shared_ptr<Tween> To(Getter<glm::vec4> get, Setter<glm::vec4> set, glm::vec4 end, float secs);
    // Spherical interpolation along the shorter arc.
    static std::shared_ptr<Tween> To(Getter<glm::quat> get, Setter<glm::quat> set, glm::quat end, float secs);

    // Fixed end points, no getter.
    static std::shared_ptr<Tween> FromTo(float from, float to, float secs, Setter<float> set);

    // Shakes a vector around its start value and returns it there at the end.
    // vibrato: direction changes per second; randomness: degrees (0..180) by
    // which each new direction may stray from the reverse of the last one;
    // fadeOut: the amplitude falls linearly to 0. Directions are drawn from the
    // shared random generator when the shake begins.
    static std::shared_ptr<Tween> Shake(Getter<glm::vec3> get, Setter<glm::vec3> set, float secs,
                                        glm::vec3 strength, int vibrato = 10, float randomness = 90.0f,
                                        bool fadeOut = true);
};

} // namespace Engine
