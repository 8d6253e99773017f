/*
 * Computes the control points of a swing and picks the next place to rest, keeping no state
 * between calls.
 */
#include "meta/fly/FlyPathMath.h"

#include "platform/Random.h"

#include <glm/geometric.hpp>

namespace Kiln {

std::vector<glm::vec3> FlyPathMath::SwingPath(glm::vec3 start, glm::vec3 end) {
    std::vector<glm::vec3> points;
    points.reserve(kPathPoints + 1);
    points.push_back(start);
    // Scaling moves away from the centre line: y 3 gives 3.6, -3 gives -3.6 and 0 stays 0.
    const float height = start.y * 1.2f;
    points.emplace_back(start.x, height, start.z);
    // From x 2 to -2 the step is -0.8, so the loop lays 1.2, 0.4, -0.4 and -1.2, and the last of
    // these then gives way to the end.
    const float step = (end.x - start.x) / static_cast<float>(kPathPoints);
    float x = start.x;
    for (int i = 1; i < kPathPoints; ++i) {
        x += step;
        const float jitter = i % 2 == 1 ? Engine::Random::Range(0.05f, 0.15f) : Engine::Random::Range(-0.15f, -0.05f);
        points.emplace_back(x, height + jitter, 0.0f);
    }
    points.back() = end;
    return points;
}

glm::vec3 FlyPathMath::NextRestPoint(const std::vector<glm::vec3>& points, glm::vec3 current) {
    std::vector<glm::vec3> others;
    for (const glm::vec3& p : points) {
        const glm::vec3 d = p - current;
        // Compares squared lengths, so points within 0.00001 of the current one count as the same.
        if (glm::dot(d, d) > 1e-10f) others.push_back(p);
    }
    if (others.empty()) return points.empty() ? current : points.front();
    return others[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(others.size())))];
}

} // namespace Kiln
