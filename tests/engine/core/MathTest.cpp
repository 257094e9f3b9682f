/*
 * Checks that Euler angles in degrees survive conversion to a rotation and back, and which way
 * rotations turn.
 */
#include "engine/core/Math.h"

#include <gtest/gtest.h>

namespace ringside {
namespace {

TEST(Math, EulerAnglesSurviveTheRoundTrip) {
    // Each angle lies from 0 up to 360, so 350 must not return as -10.
    for (const Vector3 angles : {Vector3{15, 135, 0}, Vector3{350, 10, 200}, Vector3{90, 30, 0}, Vector3{0}}) {
        EXPECT_LT(glm::distance(ToEuler(FromEuler(angles)), angles), 0.05f);
    }
}

TEST(Math, RotationsAreLeftHanded) {
    EXPECT_LT(glm::distance(FromEuler({0, 90, 0}) * kForward, kRight), 1e-5f);
    EXPECT_LT(glm::distance(FromEuler({90, 0, 0}) * kForward, -kUp), 1e-5f);
    EXPECT_LT(glm::distance(LookRotation(kRight) * kForward, kRight), 1e-5f);
}

}  // namespace
}  // namespace ringside
