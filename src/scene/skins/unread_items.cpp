#include "scene/skins/unread_items.h"

#include <algorithm>

#include "engine/core/log.h"
#include "kits/skin/skin_item_applicator.h"
#include "kits/skin/skin_items.h"
#include "progression/challenges/challenge_completion_save.h"

namespace coilrun {
namespace {

bool InheritsFrom(const Skin& skin, const Skin& root) {
    for (const Skin* ancestor = &skin; ancestor; ancestor = ancestor->parentSkin.Get()) {
        if (ancestor == &root) return true;
    }
    return false;
}

/// The items of the rules that are looked up outside any applicator.
bool ReadElsewhere(const SkinItemBase& item) {
    return item.skinItemName == Symbol(ChallengeCompletionSave::challengeNameItem) &&
           dynamic_cast<const SkinItem_StringBase*>(&item);
}

}  // namespace

void ReportUnreadRules(const Scene& scene, const Skin& rules) {
    const std::vector<SkinItemApplicatorBase*> applicators = scene.FindAll<SkinItemApplicatorBase>(true);
    const auto read = [&](const SkinItemBase& item) {
        return ReadElsewhere(item) ||
               std::ranges::any_of(applicators,
                                   [&](const SkinItemApplicatorBase* reader) { return reader->Reads(item); });
    };
    for (const Skin* skin : scene.FindAll<Skin>(true)) {
        if (!InheritsFrom(*skin, rules)) continue;
        for (const SkinItemBase* item : skin->Object().GetAll<SkinItemBase>()) {
            if (!read(*item))
                Log::Error(
                    "{} : \"{}\" : no part of the game reads an item of that name and kind, so it "
                    "changes nothing; \"A rule of play\" in ARCHITECTURE.md says where each number lives",
                    skin->Object().Name(), item->skinItemName.Text());
        }
    }
}

}  // namespace coilrun
