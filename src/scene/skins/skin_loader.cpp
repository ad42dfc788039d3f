/*
 * Reads skin files in two passes. `ReadFile` builds a skin with its items for each sound entry and
 * keeps it in `entries`; `Link` then sets parents and fills the lists, which must wait until the
 * last file is read. An entry that fails is reported and its object destroyed, while its
 * neighbours carry on.
 */
#include "scene/skins/skin_loader.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <sstream>
#include <utility>

#include "engine/core/log.h"
#include "engine/storage/resources.h"

namespace coilrun {
namespace {

using namespace SkinJson;

// `ReadMember` casts a word's position to this type, so the order here must match its list of
// words: "template" is at 1 and becomes `Template`.
enum class Role { Listed, Template, Boss };

/// A skin that has its items, and awaits its parent and its place in its file's list.
struct Entry {
    std::string path;
    Ref<SkinList> list;
    Ref<Skin> skin;
    std::string name;
    std::string parent;
    Role role = Role::Listed;
};

void Report(const Entry& entry, std::string_view reason) {
    Log::Error("{} : {} : {}", entry.path, entry.name, reason);
    if (entry.skin) entry.skin->Object().DestroyNow();
}

class SkinLoader {
public:
    SkinLoader(SkinLibrary& library, const SkinItemKinds& kinds) : library(library), kinds(kinds) {}

    void ReadFile(const std::string& path) {
        const std::optional<std::string> text = Resources::Read(path);
        if (!text) return;
        try {
            const Json json = ParseJson(*text);
            if (!json.is_array()) Reject("the file is not a list of skins");
            SkinList& list = library.List(std::filesystem::path(path).stem().string());
            int number = 0;
            for (const Json& skin : json) {
                ReadEntry({.path = path, .list = list, .name = fmt::format("entry {}", ++number)}, skin);
            }
        } catch (const std::exception& error) {
            Log::Error("{} : {}", path, error.what());
        }
    }

    /// Parents may stand in any file, so this waits until all have been read.
    void Link() {
        for (const Entry& entry : entries) {
            // A broken line also fails every entry below it, so no skin is linked to one that was
            // destroyed, whichever of them comes first.
            if (!ReachesARoot(entry)) {
                Report(entry,
                       fmt::format("its line of parents from \"{}\" is broken or circular", entry.parent));
                continue;
            }
            // An entry without a parent finds nothing here, as no entry has an empty name.
            if (const Entry* parent = Named(entry.parent)) entry.skin->parentSkin = parent->skin;
            // Follows the order of reading, so a list keeps its file's order. Templates join
            // neither the list nor the boss place.
            if (entry.role == Role::Listed) entry.list->skins.push_back(entry.skin);
            if (entry.role == Role::Boss) entry.list->bossLevelSkin = entry.skin;
            // Now, so that a skin's first use in play allocates nothing.
            entry.skin->FillDictionnary();
        }
    }

private:
    void ReadEntry(Entry entry, const Json& json) {
        try {
            if (json.value("name", std::string()).empty()) Reject("it has no name");
            Read(json.at("name"), entry.name);
            if (Named(entry.name)) Reject("another skin has that name");
            entry.skin = entry.list->Object().AddChild(entry.name).Add<Skin>();
            itemsSeen.clear();
            for (const auto& field : json.items()) ReadMember(entry, field.key(), field.value());
            entries.push_back(std::move(entry));
        } catch (const std::exception& error) {
            Report(entry, error.what());
        }
    }

    void ReadMember(Entry& entry, const std::string& key, const Json& value) {
        try {
            if (key == "parent") {
                Read(value, entry.parent);
            } else if (key == "role") {
                Read(value, entry.role, {"listed", "template", "boss"});
            } else if (key != "name") {
                ReadItem(entry.skin->Object(), key, value);
            }
        } catch (const std::exception& error) {
            Reject("\"{}\" : {}", key, error.what());
        }
    }

    // Splits the key at white space into a kind, a name and aliases: "float Speed Pace" gives a
    // float item named Speed with the alias Pace. The key is checked in full before the reader is
    // called, as that adds the item to the skin.
    void ReadItem(SceneObject& skin, const std::string& key, const Json& value) {
        std::istringstream words(key);
        std::string kind;
        words >> kind;
        const auto reader = kinds.find(kind);
        if (reader == kinds.end()) Reject("there is no such kind of item");

        std::vector<Symbol> names;
        for (std::string name; words >> name;) {
            // Kind and name count together: "float Speed" and "color Speed" may share a skin, but
            // "float Speed" and "float Pace Speed" clash.
            if (!itemsSeen.emplace(kind, name).second) Reject("the skin has another {} named {}", kind, name);
            names.emplace_back(name);
        }
        if (names.empty()) Reject("the item has no name");

        SkinItemBase& item = reader->second(skin, value);
        item.skinItemName = names.front();
        item.skinItemAliases.assign(names.begin() + 1, names.end());
    }

    // The pointer goes into `entries` and is good only until the next entry is added.
    const Entry* Named(const std::string& name) const {
        const auto match = std::ranges::find(entries, name, &Entry::name);
        return match == entries.end() ? nullptr : &*match;
    }

    // Takes at most as many steps as there are entries, which is the longest line without a
    // repeat. With two entries that name each other, the walk stops after two steps and gives
    // false; a missing parent ends it sooner.
    bool ReachesARoot(const Entry& entry) const {
        const Entry* ancestor = &entry;
        for (std::size_t steps = 0; ancestor && steps < entries.size(); ++steps) {
            if (ancestor->parent.empty()) return true;
            ancestor = Named(ancestor->parent);
        }
        return false;
    }

    SkinLibrary& library;
    const SkinItemKinds& kinds;
    std::vector<Entry> entries;
    /// The kinds and names of the entry being read.
    std::set<std::pair<std::string, std::string>> itemsSeen;
};

}  // namespace

void LoadSkins(SkinLibrary& library, const SkinItemKinds& kinds) {
    SkinLoader loader(library, kinds);
    for (const std::string& path : Resources::List("skins")) {
        if (path.ends_with(".json")) loader.ReadFile(path);
    }
    loader.Link();
}

}  // namespace coilrun
