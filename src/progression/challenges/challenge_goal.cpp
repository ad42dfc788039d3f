/*
 * Builds the mission and progression texts of challenge goals from localised templates. Missions
 * are returned as new strings, while progressions are written into one buffer that belongs to the
 * goal.
 */
#include "progression/challenges/challenge_goal.h"

#include "kits/localisation/localisation.h"
#include "kits/localisation/placeholders.h"
#include "kits/skin/skin_items.h"

namespace coilrun {
namespace {

// Replaces the whole of `text`. XXX is filled in first, so a YYY inside its value would be
// replaced too.
void Localise(std::string& text, std::string_view id, std::string_view xxx, std::string_view yyy) {
    text = Localisation::View(id);
    ReplaceAll(text, "XXX", xxx);
    ReplaceAll(text, "YYY", yyy);
}

}  // namespace

std::string ChallengeLocalisedMissionTextModifiers::MissionTextModifier::GetMissionText() const {
    std::string text = Localisation::GetString(localisationId);
    // The number in brackets is the item's place in the list. Items 5 and 8 turn "[0] of [1]" into
    // "5 of 8". An item that is not an int keeps its place, and its marker stays in the text.
    for (std::size_t i = 0; i < skinItems.size(); ++i) {
        if (const auto* number = dynamic_cast<const SkinItem_IntBase*>(skinItems[i].Get())) {
            ReplaceAll(text, fmt::format("[{}]", i), std::to_string(number->GetInt(0, 1)));
        }
    }
    return text;
}

std::string ChallengeLocalisedMissionTextModifiers::GetMissionText() const {
    std::string text;
    // Each line brings its own leading line break, so the result can be appended straight to a
    // mission.
    for (const MissionTextModifier& modifier : modifiers) text += "\n- " + modifier.GetMissionText();
    return text;
}

std::string SkinItem_ChallengeGoalBase::GetMissionTextWithModifiers() const {
    return modifiers ? GetMissionText() + modifiers->GetMissionText() : GetMissionText();
}

std::string SkinItem_ChallengeGoalBase::Mission(std::string_view id, std::string_view xxx,
                                                std::string_view yyy) {
    std::string text;
    Localise(text, id, xxx, yyy);
    return text;
}

// The next progression text of this goal overwrites the result, so copy it to keep it.
std::string& SkinItem_ChallengeGoalBase::LocalisedProgression(std::string_view id, int xxx, int yyy) const {
    Localise(progression, id, std::to_string(xxx), std::to_string(yyy));
    return progression;
}

}  // namespace coilrun
