/*
 * Checks that a skin's item sets the speed mode and that the mode otherwise stays as it was.
 */
#include "gameplay/board_fixture.h"
#include "gameplay/tuning/rule_applicators.h"

namespace coilrun {
namespace {

using TuningTest = BoardTest;

TEST_F(TuningTest, TheSpeedModeStaysWhenItsItemIsMissingOrItsApplicatorIsOff) {
    const auto rules = [](EBallSpeedMode mode) {
        auto& skin = Make<Skin>();
        auto& item = skin.Object().Add<SkinItem_EBallSpeedMode>();
        item.skinItemName = "SpeedMode";
        item.mode = mode;
        return &skin;
    };
    auto& applicator = movement.Object().Add<SkinItemApplicator_EBallSpeedMode>();
    applicator.skinItemName = "SpeedMode";
    skins.skins = {rules(EBallSpeedMode::ByDistance)};
    Load();
    EXPECT_EQ(movement.ballSpeedMode, EBallSpeedMode::ByDistance);

    skins.SetSkin(0, &Make<Skin>());
    applicator.SetEnabled(false);
    skins.SetSkin(0, rules(EBallSpeedMode::ByBallCount));
    // Neither change may touch the mode. One check covers both, since the applicator, now off,
    // could not repair a reset made by the skin without an item.
    EXPECT_EQ(movement.ballSpeedMode, EBallSpeedMode::ByDistance);
}

}  // namespace
}  // namespace coilrun
