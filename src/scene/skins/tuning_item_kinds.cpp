/*
 * Supplies readers for two kinds whose value is a word naming a mode. A word's position is cast to
 * the enumerator, so each list must follow its enum: "FollowTangent" is at 2 and becomes the value
 * 2.
 */
#include "scene/skins/tuning_item_kinds.h"

#include "gameplay/tuning/tuning_items.h"

namespace coilrun {

SkinItemKinds TuningSkinItemKinds() {
    SkinItemKinds kinds;
    kinds[SkinItem_EBallSpeedMode::kindName] =
        ReaderOf<SkinItem_EBallSpeedMode>([](const Json& json, auto& item) {
            SkinJson::Read(json, item.mode, {"ByScore", "ByDistance", "ByBallCount", "ByMilestone"});
        });
    kinds[SkinItem_ESnakeOrientationMode::kindName] =
        ReaderOf<SkinItem_ESnakeOrientationMode>([](const Json& json, auto& item) {
            SkinJson::Read(json, item.mode, {"None", "LookNextBall", "FollowTangent"});
        });
    return kinds;
}

}  // namespace coilrun
