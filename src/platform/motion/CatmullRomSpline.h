#pragma once

#include <glm/vec3.hpp>

#include <cstddef>
#include <vector>

namespace Engine {

struct SplineSample {
    glm::vec3 position{0.0f};
    // Unit direction of travel; zero on a path without length.
    glm::vec3 tangent{0.0f};
};

// A centripetal Catmull-Rom curve through authored control points,
// parameterised by arc length: fraction 0 is the first point, 1 the last (or
// the first again on a closed path), and equal steps of fraction are equal
// distances along the curve. Centripetal knots keep the curve from looping or
// cusping where authored points bunch up around a conveyor bend.
class CatmullRomSpline {
public:
    static constexpr int kSamplesPerSpan = 16;

    CatmullRomSpline() = default;
    explicit CatmullRomSpline(std::vector<glm::vec3> points, bool closed = false);

    // Consecutive duplicate points are dropped (they carry no direction).
    void SetPoints(std::vector<glm::vec3> points, bool closed = false);

    const std::vector<glm::vec3>& Points() const { return mPoints; }
    bool IsClosed() const { return mClosed; }
    bool IsEmpty() const { return mPoints.empty(); }
    size_t SpanCount() const { return mSpans.size(); }
    float Length() const { return mLength; }

    SplineSample SampleAt(float frac) const;
    glm::vec3 PositionAt(float frac) const { return SampleAt(frac).position; }
    glm::vec3 TangentAt(float frac) const { return SampleAt(frac).tangent; }

    // As SampleAt, starting the table search at *hint and leaving the found
    // row there: a follower moving a little each frame finds its row in a step
    // or two instead of a binary search.
    SplineSample SampleAt(float frac, size_t* hint) const;

    // The curve at a span's own parameter s in [0, 1]; for tests and tools.
    glm::vec3 EvaluateSpan(size_t span, float s) const;

private:
    struct Span {
        // p(s) = ((a s + b) s + c) s + d for s in [0, 1].
        glm::vec3 a, b, c, d;
    };

    void Build();
    size_t FindRow(float distance, size_t start) const;
    SplineSample SampleRow(size_t row, float distance) const;

    std::vector<glm::vec3> mPoints;
    bool mClosed = false;
    std::vector<Span> mSpans;
    // Arc-length table: row i is at span i / kSamplesPerSpan, parameter
    // (i % kSamplesPerSpan) / kSamplesPerSpan, at distance mDistance[i].
    std::vector<float> mDistance;
    // |dp/ds| at each row, for the distance-to-parameter correction.
    std::vector<float> mRowSpeed;
    float mLength = 0.0f;
};

} // namespace Engine
