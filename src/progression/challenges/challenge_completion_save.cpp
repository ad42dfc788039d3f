/*
 * Stores each win as a preference under a key built from the challenge's name, which is read from
 * a string item of its skin.
 */
#include "progression/challenges/challenge_completion_save.h"

#include <fmt/format.h>

#include "engine/storage/preferences.h"
#include "kits/skin/looked_up_item.h"
#include "kits/skin/skin_items.h"
#include "kits/skin/skin_user.h"

namespace coilrun {
namespace {

const LookedUpItem<SkinItem_StringBase> nameItem(ChallengeCompletionSave::challengeNameItem);

}  // namespace

std::string_view ChallengeCompletionSave::ChallengeName(const SkinUserBase& user) {
    const auto* name = nameItem.In(user);
    if (!name) return {};
    return name->GetString(0, 1);
}

bool ChallengeCompletionSave::GetChallengeCompleted(std::string_view challengeName) {
    // Only a stored 1 means won.
    return Preferences::GetInt(GetChallengeCompletedKeySave(challengeName)) == 1;
}

void ChallengeCompletionSave::SetChallengeCompleted(std::string_view challengeName) {
    Preferences::SetInt(GetChallengeCompletedKeySave(challengeName), 1);
}

// A name "Maze" gives "ChallengeCompleted_Maze". Challenges with the same name therefore share one
// win, and renaming a challenge leaves its win behind under the old key.
std::string ChallengeCompletionSave::GetChallengeCompletedKeySave(std::string_view challengeName) {
    return fmt::format("{}_{}", challengeCompleted_keySave, challengeName);
}

}  // namespace coilrun
