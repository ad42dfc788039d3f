#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/scene/scene_object.h"

/// How a list of mappings, or of schemes, answers as one. Empty entries are skipped.
namespace coilrun::inputSources {

template <class Source, class Query, class... Args>
bool Any(const std::vector<Ref<Source>>& sources, Query query, Args... args) {
    return std::ranges::any_of(sources,
                               [&](const Source* source) { return source && (source->*query)(args...); });
}

template <class Source, class... Args>
float StrongestAxis(const std::vector<Ref<Source>>& sources, Args... args) {
    float strongest = 0;
    for (const Source* source : sources) {
        if (source) strongest = LargerMagnitude(strongest, source->GetAxisValue(args...));
    }
    return strongest;
}

/// The first of each object name.
template <class Source>
auto ByName(const std::vector<Ref<Source>>& sources) {
    std::map<std::string, Ref<Source>, std::less<>> byName;
    for (Source* source : sources) {
        if (source) byName.try_emplace(source->Object().Name(), source);
    }
    return byName;
}

}  // namespace coilrun::inputSources
