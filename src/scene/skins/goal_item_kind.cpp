/*
 * Turns a challenge goal in JSON into a component on the skin. ReadGoal picks the component and
 * its icon from "kind", and lists the figures that this kind needs as pairs of a field name and a
 * member. AddGoal uses that one list twice, to check which fields may appear and to fill the
 * members, so the two cannot drift apart. The same call adds the icon as a separate sprite item.
 */
#include "scene/skins/goal_item_kind.h"

#include <string>

#include "kits/skin/skin_items.h"
#include "progression/challenges/counting_goals.h"
#include "progression/challenges/event_goals.h"

namespace coilrun {
namespace {

using namespace SkinJson;

template <class Goal, class Value>
struct Figure {
    const char* field;
    Value Goal::*member;
};
// Lets Figure{"score", &Goal::score} work out both the class and the value's type from the pointer
// to member.
template <class Goal, class Value>
Figure(const char*, Value Goal::*) -> Figure<Goal, Value>;

template <class Value>
void ReadFigure(const Json& json, const char* field, Value& value) {
    // A goal's figures have no default, so a missing one is an error here. Zero is refused as well
    // as a negative value: a "score" of 0 is rejected and 1 passes.
    if (!json.contains(field)) Reject("the goal has no \"{}\"", field);
    Read(json.at(field), value);
    if (value <= 0) Reject("\"{}\" must be above 0", field);
}

template <class Goal, class... Figures>
Goal& AddGoal(SceneObject& skin, const Json& json, const char* icon, Figures... figures) {
    // For "ScoreXInYTime" the pack expands to "kind", "score" and "time", and any other field is
    // refused before a component is added.
    AllowFields(json, {"kind", figures.field...});
    Goal& goal = skin.Add<Goal>();
    (ReadFigure(json, figures.field, goal.*figures.member), ...);

    auto& picture = skin.Add<SkinItem_Sprite>();
    // The name sets this sprite apart from other sprite items on the skin, so whoever shows the
    // goal must ask for exactly "GoalIcon".
    picture.skinItemName = "GoalIcon";
    picture.sprite = Sprite(icon);
    return goal;
}

}  // namespace

SkinItemBase& ReadGoal(SceneObject& skin, const Json& value) {
    std::string kind;
    ReadField(value, "kind", kind);
    // The member belongs to the base TimedGoal, so this one figure serves every timed goal below:
    // a pointer to a base member also works on an object of a derived class.
    const Figure time{"time", &TimedGoal::time};

    if (kind == "Score") {
        using Goal = SkinItem_ChallengeGoal_Score;
        return AddGoal<Goal>(skin, value, "icons/star", Figure{"score", &Goal::score});
    }
    if (kind == "ScoreXInYTime") {
        using Goal = SkinItem_ChallengeGoal_ScoreXInYTime;
        return AddGoal<Goal>(skin, value, "icons/stopwatch", Figure{"score", &Goal::score}, time);
    }
    if (kind == "SnakeLength") {
        using Goal = SkinItem_ChallengeGoal_SnakeLength;
        return AddGoal<Goal>(skin, value, "icons/chain", Figure{"snakeLength", &Goal::snakeLength});
    }
    if (kind == "BreakBlock") {
        using Goal = SkinItem_ChallengeGoal_BreakBlock;
        return AddGoal<Goal>(skin, value, "icons/cracked", Figure{"blockCount", &Goal::blockCount},
                             Figure{"blockValue", &Goal::blockValue});
    }
    if (kind == "GoTheDistance") {
        using Goal = SkinItem_ChallengeGoal_GoTheDistance;
        return AddGoal<Goal>(skin, value, "icons/climb", Figure{"distance", &Goal::distance});
    }
    if (kind == "TravelXInYTime") {
        using Goal = SkinItem_ChallengeGoal_TravelXInYTime;
        return AddGoal<Goal>(skin, value, "icons/stopwatch", Figure{"distance", &Goal::distance}, time);
    }
    if (kind == "SurviveDuringXTime")
        return AddGoal<SkinItem_ChallengeGoal_SurviveDuringXTime>(skin, value, "icons/heart", time);
    if (kind == "DieQuick") return AddGoal<SkinItem_ChallengeGoal_DieQuick>(skin, value, "icons/burst", time);
    // With no figures the pack is empty, so "kind" is the only field allowed and nothing else is
    // read.
    if (kind == "BestScore") return AddGoal<SkinItem_ChallengeGoal_BestScore>(skin, value, "icons/star");
    // Reached when no kind above matched. The function has no value to return here, so Reject must
    // not come back.
    Reject("\"{}\" is not a kind of goal", kind);
}

}  // namespace coilrun
