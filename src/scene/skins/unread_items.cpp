/*
 * Checks that the items of the rules have a reader in the scene. The applicators are first indexed
 * by the name they read; then the items of each library skin that is `rules` or descends from it
 * are tried under their names and aliases, and logged when nothing accepts them. The scene must
 * already hold its applicators, as the index is built once per call.
 */
#include "scene/skins/unread_items.h"

#include <unordered_map>

#include "engine/core/log.h"
#include "kits/skin/skin_item_applicator.h"
#include "kits/skin/skin_items.h"
#include "progression/challenges/challenge_completion_save.h"

namespace coilrun {
namespace {

// A skin counts as inheriting from itself, so the root's own items are checked too. The walk needs
// a line of parents that ends, and `LoadSkins` links only such lines.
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

/// The scene's applicators by the name that each reads.
class Readers {
public:
    explicit Readers(const Scene& scene) {
        for (const SkinItemApplicatorBase* reader : scene.FindAll<SkinItemApplicatorBase>(true))
            byName[reader->skinItemName].push_back(reader);
    }

    bool Read(const SkinItemBase& item) const {
        if (ReadElsewhere(item) || ReadAs(item.skinItemName, item)) return true;
        for (const Symbol alias : item.skinItemAliases) {
            if (ReadAs(alias, item)) return true;
        }
        return false;
    }

private:
    bool ReadAs(Symbol name, const SkinItemBase& item) const {
        const auto named = byName.find(name);
        if (named == byName.end()) return false;
        for (const SkinItemApplicatorBase* reader : named->second) {
            // A matching name is not enough; the applicator must also accept the item, so a
            // refusal moves the search on to the next one.
            if (reader->Reads(item)) return true;
        }
        return false;
    }

    std::unordered_map<Symbol, std::vector<const SkinItemApplicatorBase*>> byName;
};

}  // namespace

void ReportUnreadRules(const Scene& scene, const SkinLibrary& library, const Skin& rules) {
    const Readers readers(scene);
    for (const Skin* skin : library.Object().GetAllInChildren<Skin>(true)) {
        if (!InheritsFrom(*skin, rules)) continue;
        for (const SkinItemBase* item : skin->Object().GetAll<SkinItemBase>()) {
            if (!readers.Read(*item))
                Log::Error(
                    "{} : \"{}\" : no part of the game reads an item of that name and kind, so it "
                    "changes nothing; \"A rule of play\" in ARCHITECTURE.md says where each number lives",
                    skin->Object().Name(), item->skinItemName.Text());
        }
    }
}

}  // namespace coilrun
