/*
 * Finds skins and lists by walking the objects below the library's own and comparing names, so the
 * tree is the only record and there is no index to keep in step.
 */
#include "scene/skins/skin_library.h"

#include <string>

#include <fmt/format.h>

#include "engine/core/log.h"

namespace coilrun {

Skin* SkinLibrary::Find(std::string_view name) const {
    for (Skin* skin : Object().GetAllInChildren<Skin>(true)) {
        if (skin->Object().Name() == name) return skin;
    }
    return nullptr;
}

Skin& SkinLibrary::Get(std::string_view name) {
    if (Skin* skin = Find(name)) return *skin;
    Log::Error("SkinLibrary : there is no skin named \"{}\"", name);
    // The empty skin hangs directly below the library under the missing name, so a second `Get`
    // finds it and logs nothing.
    return Object().AddChild(std::string(name)).Add<Skin>();
}

SkinList& SkinLibrary::List(std::string_view file) {
    for (SkinList* list : Object().GetAllInChildren<SkinList>(true)) {
        if (list->Object().Name() == file) return *list;
    }
    return Object().AddChild(std::string(file)).Add<SkinList>();
}

std::string SkinLibrary::FileOf(const Skin& skin) const {
    const SceneObject* file = skin.Object().Parent();
    // Only a grandchild of the library belongs to a file; the empty skin made by `Get` is a child.
    if (!file || file->Parent() != &Object()) return {};
    return fmt::format("skins/{}.json", file->Name());
}

}  // namespace coilrun
