#pragma once

#include <glm/vec3.hpp>
#include <gtest/gtest.h>

// Component-wise closeness of two vectors, each axis reported on its own.
inline void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}
