/*
 * Turns a list of points into a smooth curve, one cubic per span, with a table of the distance
 * along it. SetPoints cleans the points and calls Build, which makes the spans, then the distance
 * rows measured on them, then the figures that lookups need for each row; each step reads the one
 * before, so the order is fixed. Sampling turns a fraction of the length into a span and a
 * parameter, and evaluates that span's cubic.
 */
#include "platform/motion/CatmullRomSpline.h"

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>

#include <algorithm>
#include <cmath>
#include <utility>

namespace Engine {

namespace {

// Knot interval of the centripetal parameterisation (alpha 0.5), kept off
// zero so coincident neighbours cannot divide by it.
float Knot(const glm::vec3& a, const glm::vec3& b) {
    // Points 4 apart give an interval of 2, points 9 apart give 3.
    return std::max(std::sqrt(glm::length(b - a)), 1e-4f);
}

} // namespace

SplineSample SplineSpan::Sample(float s) const {
    SplineSample out;
    out.position = Position(s);
    glm::vec3 derivative = Derivative(s);
    float len2 = glm::dot(derivative, derivative);
    // The test is on the squared length, so the limit is a derivative of length 1e-6. Below it
    // there is no usable direction and the tangent is zero, which callers must be ready for.
    out.tangent = len2 > 1e-12f ? derivative * (1.0f / std::sqrt(len2)) : glm::vec3(0.0f);
    return out;
}

SplineSpan SplineSpan::Transformed(const glm::mat4& m) const {
    const glm::mat3 linear(m);
    SplineSpan out;
    out.a = linear * a;
    out.b = linear * b;
    out.c = linear * c;
    // Only the constant term takes the translation; the other coefficients are directions, which
    // moving the curve does not change.
    out.d = linear * d + glm::vec3(m[3]);
    return out;
}

CatmullRomSpline::CatmullRomSpline(std::vector<glm::vec3> points, bool closed) {
    SetPoints(std::move(points), closed);
}

void CatmullRomSpline::SetPoints(std::vector<glm::vec3> points, bool closed) {
    mPoints.clear();
    for (const auto& p : points) {
        // Compared with the last point kept, not the last one given, so a run of tiny steps cannot
        // slip through one by one.
        if (mPoints.empty() || glm::length(p - mPoints.back()) > 1e-6f) mPoints.push_back(p);
    }
    if (closed && mPoints.size() > 1 && glm::length(mPoints.front() - mPoints.back()) <= 1e-6f) {
        mPoints.pop_back(); // the closing span is implied
    }
    // A loop needs three different points. A, B, A given as closed loses its last A above, leaves
    // two points and becomes an open curve of one span.
    mClosed = closed && mPoints.size() > 2;
    Build();
}

void CatmullRomSpline::Build() {
    mSpans.clear();
    mDistance.clear();
    mRowFits.clear();
    mLength = 0.0f;
    size_t n = mPoints.size();
    // With one point or none the spans stay empty, and sampling falls back to that point or to the
    // origin.
    if (n < 2) return;

    auto point = [&](long i) -> glm::vec3 {
        long count = static_cast<long>(n);
        // The remainder of a negative number is negative in C++, hence the second step: with 4
        // points, -1 gives -1, then 3, the last point.
        if (mClosed) return mPoints[static_cast<size_t>(((i % count) + count) % count)];
        // Open ends get mirrored phantom points, so the curve leaves the first
        // point and meets the last one heading straight along the end spans.
        if (i < 0) return 2.0f * mPoints[0] - mPoints[1];
        // If the last two points lie at 1 and 3, the phantom lies at 5.
        if (i >= count) return 2.0f * mPoints[n - 1] - mPoints[n - 2];
        return mPoints[static_cast<size_t>(i)];
    };

    size_t spanCount = mClosed ? n : n - 1;
    mSpans.reserve(spanCount);
    for (size_t s = 0; s < spanCount; ++s) {
        long i = static_cast<long>(s);
        glm::vec3 p0 = point(i - 1), p1 = point(i), p2 = point(i + 1), p3 = point(i + 2);
        float d01 = Knot(p0, p1), d12 = Knot(p1, p2), d23 = Knot(p2, p3);
        // Hermite tangents of the non-uniform curve, scaled to the span's own
        // parameter range.
        glm::vec3 m1 = d12 * ((p1 - p0) / d01 - (p2 - p0) / (d01 + d12) + (p2 - p1) / d12);
        glm::vec3 m2 = d12 * ((p2 - p1) / d12 - (p3 - p1) / (d12 + d23) + (p3 - p2) / d23);
        SplineSpan span;
        // Hermite form rewritten as powers of s. At s = 0 only d is left, which is p1; at s = 1
        // the four add up to p2, so neighbouring spans meet.
        span.a = 2.0f * p1 - 2.0f * p2 + m1 + m2;
        span.b = -3.0f * p1 + 3.0f * p2 - 2.0f * m1 - m2;
        span.c = m1;
        span.d = p1;
        mSpans.push_back(span);
    }

    // One row per sample step, plus one for the end of the last span.
    size_t rows = spanCount * kSamplesPerSpan + 1;
    mDistance.resize(rows);
    mDistance[0] = 0.0f;
    glm::vec3 prev = mSpans[0].d;
    for (size_t r = 1; r < rows; ++r) {
        // The r - 1 makes a row on a span boundary the end of the span before it: r =
        // kSamplesPerSpan gives span 0 at s = 1. Each step is thus measured within one span.
        size_t span = std::min((r - 1) / kSamplesPerSpan, spanCount - 1);
        float s = static_cast<float>(r - span * kSamplesPerSpan) / kSamplesPerSpan;
        glm::vec3 p = EvaluateSpan(span, s);
        mDistance[r] = mDistance[r - 1] + glm::length(p - prev);
        prev = p;
    }
    mLength = mDistance.back();

    std::vector<float> rowSpeed(rows);
    for (size_t r = 0; r < rows; ++r) {
        // Here a boundary row counts as the start of the next span instead; the last row has no
        // next span and is clamped to s = 1 of the final one.
        size_t span = std::min(r / kSamplesPerSpan, spanCount - 1);
        float s = static_cast<float>(r - span * kSamplesPerSpan) / kSamplesPerSpan;
        rowSpeed[r] = glm::length(mSpans[span].Derivative(s));
    }
    // Everything a lookup divides by is divided once here: hundreds of
    // followers sample every frame, and divisions are what they wait on.
    mRowFits.resize(rows - 1);
    for (size_t r = 0; r + 1 < rows; ++r) {
        RowFit& fit = mRowFits[r];
        const float rowLength = mDistance[r + 1] - mDistance[r];
        // A row without length gets 0, so nothing is divided by zero.
        fit.invLength = rowLength > 0.0f ? 1.0f / rowLength : 0.0f;
        fit.hermite = rowSpeed[r] > 1e-6f && rowSpeed[r + 1] > 1e-6f;
        fit.span = std::min(r / kSamplesPerSpan, spanCount - 1);
        fit.s0 = static_cast<float>(r - fit.span * kSamplesPerSpan) * (1.0f / kSamplesPerSpan);
        if (fit.hermite) {
            // How much s changes over the row at the speed of its start: a row 0.5 long at speed 4
            // gives 0.125. Set only when both ends move, so check hermite before reading the
            // slopes.
            fit.slope0 = rowLength / rowSpeed[r];
            fit.slope1 = rowLength / rowSpeed[r + 1];
        }
    }
}

glm::vec3 CatmullRomSpline::EvaluateSpan(size_t span, float s) const {
    if (mSpans.empty()) return mPoints.empty() ? glm::vec3(0.0f) : mPoints[0];
    return mSpans[std::min(span, mSpans.size() - 1)].Position(s);
}

// Needs at least two distance rows, or the subtraction below wraps around. For distances 0, 1, 2,
// 3 a distance of 1.5 gives row 1, and 3 gives row 2, the last with a successor.
size_t CatmullRomSpline::FindRow(float distance, size_t start) const {
    // Row r such that mDistance[r] <= distance < mDistance[r + 1], clamped to
    // the last row with a successor.
    size_t last = mDistance.size() - 2;
    size_t r = std::min(start, last);
    // A follower that moved a little is found within a few steps from its old row; a longer jump
    // goes to the binary search below.
    constexpr int kWalk = 4;
    for (int step = 0; step < kWalk; ++step) {
        if (distance < mDistance[r]) {
            if (r == 0) return 0;
            --r;
        } else if (r < last && distance >= mDistance[r + 1]) {
            ++r;
        } else {
            return r;
        }
    }
    auto it = std::upper_bound(mDistance.begin(), mDistance.end(), distance);
    // The search finds the first entry greater than the distance, so the row wanted is the one
    // before it.
    size_t found = it == mDistance.begin() ? 0 : static_cast<size_t>(it - mDistance.begin()) - 1;
    return std::min(found, last);
}

// Row 2 * kSamplesPerSpan gives span 2 at s = 0, while the very last row is clamped to s = 1 of
// the last span.
SplineParam CatmullRomSpline::RowStart(size_t row) const {
    SplineParam p;
    if (mSpans.empty()) return p;
    p.span = std::min(row / kSamplesPerSpan, mSpans.size() - 1);
    p.s = static_cast<float>(row - p.span * kSamplesPerSpan) / kSamplesPerSpan;
    p.row = row;
    return p;
}

SplineSample CatmullRomSpline::SampleAt(float frac) const {
    size_t hint = 0;
    if (mDistance.size() >= 2) {
        float distance = std::clamp(frac, 0.0f, 1.0f) * mLength;
        auto it = std::upper_bound(mDistance.begin(), mDistance.end(), distance);
        // Without a remembered row the search is done here, so the lookup starts at the right
        // place instead of walking from row 0.
        hint = it == mDistance.begin() ? 0 : static_cast<size_t>(it - mDistance.begin()) - 1;
    }
    return SampleAt(frac, &hint);
}

SplineSample CatmullRomSpline::SampleAt(float frac, size_t* hint) const {
    // No spans means no direction either: the tangent keeps its default value.
    if (mSpans.empty()) {
        SplineSample out;
        if (!mPoints.empty()) out.position = mPoints[0];
        return out;
    }
    const SplineParam p = ParamAt(frac, hint);
    return mSpans[p.span].Sample(p.s);
}

} // namespace Engine
