/*
 * Reports items of the rules that nothing reads, and says why. `Readers` indexes by name what the
 * applicators and the program's own lookups read; `ReportUnreadRules` then asks it about the items
 * of each library skin that is `rules` or descends from it. An empty answer means the item is
 * read, and any other text goes into the log message.
 */
#include "scene/unread_rules.h"

#include <algorithm>
#include <unordered_map>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/core/log.h"
#include "kits/skin/looked_up_item.h"
#include "kits/skin/skin_item_applicator.h"

namespace coilrun {
namespace {

// Includes `root` itself. Ends only if the line of parents does; `LoadSkins` links no circular
// one.
bool InheritsFrom(const Skin& skin, const Skin& root) {
    for (const Skin* ancestor = &skin; ancestor; ancestor = ancestor->parentSkin.Get()) {
        if (ancestor == &root) return true;
    }
    return false;
}

/// What the scene's applicators and the program's own lookups read, by name.
class Readers {
public:
    explicit Readers(const Scene& scene) {
        for (const SkinItemApplicatorBase* applicator : scene.FindAll<SkinItemApplicatorBase>(true))
            Add(applicator->Reads());
        for (const SkinItemRead& read : LookedUpItems()) Add(read);
    }

    /// Empty when the item is read; else why it changes nothing.
    std::string Unread(const SkinItemBase& item) const {
        // Tells an unknown name from a known name of the wrong kind.
        bool named = false;
        std::vector<std::string> keys;
        for (const Symbol name : NamesOf(item)) {
            const auto readers = byName.find(name);
            if (readers == byName.end()) continue;
            named = true;
            for (const SkinItemRead& read : readers->second) {
                // One reader that accepts the item under its name or an alias settles it, and the
                // keys gathered so far are dropped.
                if (read.Accepts(item)) return {};
                const std::string key = fmt::format("\"{} {}\"", read.kind, name.Text());
                // A read without a kind to show is left out, and two readers of the same kind and
                // name are mentioned once.
                if (*read.kind && std::ranges::find(keys, key) == keys.end()) keys.push_back(key);
            }
        }
        if (!named) return "no part of the game reads an item of that name";
        if (keys.empty()) return "no part of the game reads it as this kind";
        // For an item "int Speed" whose readers take a float or a color of that name, this ends
        // in: only as "float Speed" or "color Speed".
        return fmt::format("no part of the game reads it as this kind, only as {}", fmt::join(keys, " or "));
    }

private:
    void Add(const SkinItemRead& read) { byName[read.key.name].push_back(read); }

    static std::vector<Symbol> NamesOf(const SkinItemBase& item) {
        std::vector<Symbol> names{item.skinItemName};
        names.insert(names.end(), item.skinItemAliases.begin(), item.skinItemAliases.end());
        return names;
    }

    std::unordered_map<Symbol, std::vector<SkinItemRead>> byName;
};

}  // namespace

void ReportUnreadRules(const Scene& scene, const SkinLibrary& library, const Skin& rules) {
    const Readers readers(scene);
    for (const Skin* skin : library.Object().GetAllInChildren<Skin>(true)) {
        if (!InheritsFrom(*skin, rules)) continue;
        for (const SkinItemBase* item : skin->Object().GetAll<SkinItemBase>()) {
            const std::string unread = readers.Unread(*item);
            if (!unread.empty())
                Log::Error(
                    "{} : {} : \"{}\" : {}, so it changes nothing; \"A rule of play\" in ARCHITECTURE.md "
                    "says where each number lives and where its reader goes",
                    library.FileOf(*skin), skin->Object().Name(), item->skinItemName.Text(), unread);
        }
    }
}

}  // namespace coilrun
