#pragma once

#include "platform/motion/CatmullRomSpline.h"

#include <cstddef>

namespace Engine {

// A position on a spline as a fraction of its length, moved at a speed in
// units per second. It holds at either end instead of wrapping: products and
// coins detect "reached the end" by reading the fraction.
class SplineCursor {
public:
    void SetPath(const CatmullRomSpline* path);
    const CatmullRomSpline* Path() const { return mPath; }

    float Frac() const { return mFrac; }
    void Frac(float frac);
    float Speed() const { return mSpeed; }
    void Speed(float unitsPerSec) { mSpeed = unitsPerSec; }

    bool IsAtEnd() const { return mFrac >= 1.0f; }

    // Moves by speed x dt along the curve; no path, no motion.
    void Advance(float deltaSecs);
    SplineSample Sample() const;

private:
    const CatmullRomSpline* mPath = nullptr;
    float mFrac = 0.0f;
    float mSpeed = 0.0f;
    mutable size_t mHint = 0;
};

} // namespace Engine
