/*
 * Prepares the rules of a challenge and shows them as text. `WearRules` puts a challenge's skin on
 * a user, and its goal comes with it. `ExplainRules` gives that goal a component with the lines
 * for its rules. `MissionText` then makes two labels that look up the same goal by `goalItem`: one
 * for the mission, and a quieter one below, where `RuleLines` asks for the lines alone.
 */
#include "scene/challenges/mission.h"

#include <algorithm>
#include <array>

#include "progression/challenges/challenge_goal.h"
#include "progression/challenges/goal_applicators.h"
#include "scene/widgets/basics.h"
#include "scene/widgets/containers.h"

namespace coilrun {
namespace {

/// In the order they are told. Each has the text "Challenge_Rule_<name>".
constexpr std::array toldRules{"StartBallCount", "Invincible",        "InitialSpeed",   "MaxSpeed",
                               "DisableFury",    "ForbidBarrageHole", "UseWarmupPhases"};

/// Shows a goal's rule lines apart from its mission, in a quieter type, and is as tall as they are.
class RuleLines : public SkinItemApplicatorBase {
    void OnSkinChange() override {
        const auto* goal = GetSkinItem<SkinItem_ChallengeGoalBase>(goalItem);
        // Without a goal or its modifiers the text is empty, and the height comes down to 1.
        std::string lines = goal && goal->modifiers ? goal->modifiers->GetMissionText() : "";
        auto& label = Object().Require<Label>();
        auto& rect = Object().Require<UIRect>();
        // Counted while the leading break is still there, so breaks equal lines: "\nA\nB" gives
        // the height of two lines, plus 1, and is then shown as "A\nB".
        const auto count = static_cast<float>(std::ranges::count(lines, '\n'));
        rect.SetSizeDelta({rect.SizeDelta().x, count * label.style.size * label.style.lineSpacing + 1});
        // The first line break is meant to follow the mission.
        label.SetText(lines.erase(0, 1));
    }
};

}  // namespace

void WearRules(SkinUserBase& user, Skin& rules) {
    user.skins.resize(SkinManager::rulesLayer + 1);
    user.skins[SkinManager::rulesLayer] = rules;
}

void ExplainRules(Skin& challenge) {
    SceneObject& entry = challenge.Object();
    auto* goal = entry.Get<SkinItem_ChallengeGoalBase>();
    // An entry without a goal is logged and skipped; the caller's loop goes on to the next
    // challenge.
    if (!goal) return Log::Error("skins/challenges.json : {} : it has no goal", entry.Name());
    goal->modifiers = entry.Add<ChallengeLocalisedMissionTextModifiers>();
    // Going through the rules on the outside makes the lines follow `toldRules`, whatever the
    // order of the items in the entry.
    for (const std::string rule : toldRules) {
        for (SkinItemBase* item : entry.GetAll<SkinItemBase>()) {
            if (item->skinItemName.Text() == rule)
                goal->modifiers->modifiers.push_back({"Challenge_Rule_" + rule, {item}});
        }
    }
}

Widget MissionText(Widget parent, SkinUserBase* user, float width) {
    const Widget block = Column(parent, {.gap = 10}).Named("Mission");
    auto& mission = Text(block, "", {.size = theme::buttonText, .width = width})
                        .Add<SkinItemApplicator_ChallengeMissionText>();
    mission.skinUser = user;
    mission.skinItemName = goalItem;
    // With the modifiers included, the rules would be told twice, here and in the lines below.
    mission.includeModifiers = false;
    Aside(block, "", width).Add<RuleLines>().skinUser = user;
    return block;
}

}  // namespace coilrun
