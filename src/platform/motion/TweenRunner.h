#pragma once

#include "platform/motion/Tween.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace Engine {

// Owns every running tween and moves them on once per frame, scaled ones by
// the frame's scaled delta and unscaled ones by the real delta. Callers keep
// a shared pointer only to chain setters or to kill the tween later; the
// runner's reference is what keeps it running.
class TweenRunner {
public:
    static TweenRunner& Instance();

    std::shared_ptr<Tween> Add(std::shared_ptr<Tween> tween);

    // Tweens added during an update first move in the next one.
    void Update(float scaledDeltaSecs, float unscaledDeltaSecs);

    // Returns how many tweens were killed.
    size_t KillTarget(const void* target, bool complete = false);
    void KillAll(bool complete = false);

    size_t ActiveCount() const;
    bool IsTweening(const void* target) const;

private:
    void Compact();

    std::vector<std::shared_ptr<Tween>> mTweens;
    bool mUpdating = false;
};

} // namespace Engine
