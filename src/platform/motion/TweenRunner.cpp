#include "platform/motion/TweenRunner.h"

#include <algorithm>
#include <utility>

namespace Engine {

TweenRunner& TweenRunner::Instance() {
    // Never destroyed: a scene torn down at exit (a static one, or one a
    // static owns) still kills the tweens of its objects as they go, and the
    // order of static destruction cannot put the runner after it.
    static TweenRunner* runner = new TweenRunner;
    return *runner;
}

std::shared_ptr<Tween> TweenRunner::Add(std::shared_ptr<Tween> tween) {
    if (tween) mTweens.push_back(tween);
    return tween;
}

void TweenRunner::Update(float scaledDeltaSecs, float unscaledDeltaSecs) {
    mUpdating = true;
    // Index loop with a fixed end: callbacks may append tweens (which would
    // invalidate iterators) and kill others (which only marks them).
    size_t count = mTweens.size();
    for (size_t i = 0; i < count; ++i) {
        std::shared_ptr<Tween> tween = mTweens[i];
        if (!tween->IsActive()) continue;
        tween->Advance(tween->IsUnscaled() ? unscaledDeltaSecs : scaledDeltaSecs);
    }
    mUpdating = false;
    Compact();
}

size_t TweenRunner::KillTarget(const void* target, bool complete) {
    if (target == nullptr) return 0;
    size_t killed = 0;
    // Completion callbacks may add tweens; walk a snapshot.
    std::vector<std::shared_ptr<Tween>> snapshot = mTweens;
    for (auto& tween : snapshot) {
        if (tween->IsActive() && tween->Target() == target) {
            tween->Kill(complete);
            ++killed;
        }
    }
    if (!mUpdating) Compact();
    return killed;
}

void TweenRunner::KillAll(bool complete) {
    std::vector<std::shared_ptr<Tween>> snapshot = mTweens;
    for (auto& tween : snapshot) tween->Kill(complete);
    if (!mUpdating) Compact();
}

size_t TweenRunner::ActiveCount() const {
    return static_cast<size_t>(std::count_if(mTweens.begin(), mTweens.end(),
                                             [](const auto& t) { return t->IsActive(); }));
}

bool TweenRunner::IsTweening(const void* target) const {
    return std::any_of(mTweens.begin(), mTweens.end(), [target](const auto& t) {
        return t->IsActive() && t->Target() == target;
    });
}

void TweenRunner::Compact() {
    std::erase_if(mTweens, [](const auto& t) { return !t->IsActive(); });
}

} // namespace Engine
