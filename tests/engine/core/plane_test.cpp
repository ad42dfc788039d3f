/*
 * Checks that angles wrap into half a turn either way, that an angle survives the trip through a
 * vector, and how single axes are picked.
 */
#include "engine/core/angle_2d_utility.h"
#include "engine/core/space_utility.h"
#include "support/engine_test.h"

namespace coilrun {
namespace {

using PlaneTest = EngineTest;

TEST_F(PlaneTest, AnglesWrapToHalfATurnAndAxesHaveComplements) {
    // Both ends are kept: 540 becomes 180, while -180 stays.
    for (const auto& [angle, wrapped] :
         {std::pair{270, -90}, {-270, 90}, {540, 180}, {-180, -180}, {30, 30}}) {
        EXPECT_EQ(Angle2DUtility::ExpressAngleBetween180AndMinus180(angle), wrapped);
    }
    EXPECT_NEAR(Angle2DUtility::Angle(Angle2DUtility::VectorFromAngle(-120)), -120, 1e-4);
    EXPECT_EQ(_2DSpaceUtility::GetComplementaryAxis({3, 4}, E2DSpaceAxis::X), Vec2(0, 4));
    // A plane has no third axis, so it reads as 0.
    EXPECT_EQ(_2DSpaceUtility::GetAxisValue({3, 4}, 2), 0);
    EXPECT_EQ(_3DSpaceUtility::GetAxisValue({3, 4, 5}, 2), 5);
}

}  // namespace
}  // namespace coilrun
