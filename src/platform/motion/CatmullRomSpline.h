#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include <algorithm>
#include <cstddef>
#include <vector>

namespace Engine {

struct SplineSample {
    glm::vec3 position{0.0f};
    // Unit direction of travel; zero on a path without length.
    glm::vec3 tangent{0.0f};
};

// One cubic piece of a curve: p(s) = ((a s + b) s + c) s + d, s in [0, 1].
struct SplineSpan {
    glm::vec3 a{0.0f}, b{0.0f}, c{0.0f}, d{0.0f};

    glm::vec3 Position(float s) const { return ((a * s + b) * s + c) * s + d; }
    glm::vec3 Derivative(float s) const { return (3.0f * a * s + 2.0f * b) * s + c; }
    // Position and unit direction at s.
    SplineSample Sample(float s) const;
    // The same piece carried through an affine map: a cubic stays a cubic,
    // so sampling the mapped piece equals mapping the sample.
    SplineSpan Transformed(const glm::mat4& m) const;
};

// Where a fraction of the length lies on the curve: a span and its own
// parameter there, and the arc-length table row it falls in with the
// fraction u of the way from that row to the next.
struct SplineParam {
    size_t span = 0;
    float s = 0.0f;
    size_t row = 0;
    float u = 0.0f;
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

    // The span and parameter at frac, with the same hint as SampleAt. Only
    // for a curve with at least one span. Inline: every follower asks it
    // every frame, and mostly its row is still the one in the hint.
    SplineParam ParamAt(float frac, size_t* hint) const {
        if (!(frac >= 0.0f)) frac = 0.0f; // NaN too
        if (frac > 1.0f) frac = 1.0f;
        const float distance = frac * mLength;
        size_t row = hint ? *hint : 0;
        if (!(row < mRowFits.size() && RowHolds(row, distance))) {
            // Forwards into the next row is the usual way out of one.
            if (row + 1 < mRowFits.size() && RowHolds(row + 1, distance)) ++row;
            else row = FindRow(distance, row);
        }
        if (hint) *hint = row;
        return RowParam(row, distance);
    }
    const std::vector<SplineSpan>& Spans() const { return mSpans; }
    // Entries of the arc-length table (0 without spans); ParamAt's row is
    // always below the last one.
    size_t RowCount() const { return mDistance.size(); }
    // The span and parameter of a table entry.
    SplineParam RowStart(size_t row) const;

    // The curve at a span's own parameter s in [0, 1]; for tests and tools.
    glm::vec3 EvaluateSpan(size_t span, float s) const;

private:
    void Build();
    size_t FindRow(float distance, size_t start) const;
    // Whether FindRow would give this row: the distance lies in it, or
    // past the start of the last one.
    bool RowHolds(size_t row, float distance) const {
        return distance >= mDistance[row] && (distance < mDistance[row + 1] || row + 1 == mRowFits.size());
    }
    SplineParam RowParam(size_t row, float distance) const {
        const RowFit& fit = mRowFits[row];
        const float u = std::clamp((distance - mDistance[row]) * fit.invLength, 0.0f, 1.0f);
        constexpr float kStep = 1.0f / kSamplesPerSpan;
        // The curve's speed varies within a row, so the parameter is not
        // linear in distance. A cubic Hermite through the row's ends, with
        // slopes from the speed there (ds/dd = 1 / |p'|), matches it to about
        // 1e-6 of the length at the cost of no extra curve evaluation.
        float s;
        if (fit.hermite) {
            const float u2 = u * u, u3 = u2 * u;
            s = fit.s0 + (u3 - 2.0f * u2 + u) * fit.slope0 + (-2.0f * u3 + 3.0f * u2) * kStep + (u3 - u2) * fit.slope1;
            s = std::clamp(s, fit.s0, fit.s0 + kStep);
        } else {
            s = fit.s0 + u * kStep;
        }
        return {fit.span, s, row, u};
    }

    std::vector<glm::vec3> mPoints;
    bool mClosed = false;
    std::vector<SplineSpan> mSpans;
    // Arc-length table: row i is at span i / kSamplesPerSpan, parameter
    // (i % kSamplesPerSpan) / kSamplesPerSpan, at distance mDistance[i].
    std::vector<float> mDistance;
    // Per row (between table entries i and i + 1): the distance-to-parameter
    // fit, a cubic Hermite with slopes row length / |dp/ds| at the ends.
    // The row's span and the span parameter at its start are kept too.
    struct RowFit {
        float invLength = 0.0f;
        float slope0 = 0.0f;
        float slope1 = 0.0f;
        float s0 = 0.0f;
        size_t span = 0;
        bool hermite = false;
    };
    std::vector<RowFit> mRowFits;
    float mLength = 0.0f;
};

} // namespace Engine
