#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/scene/component.h"

namespace coilrun {

/// The active and enabled components of one kind, in run order. Add a component whenever it is enabled; it
/// drops out by itself. One added during a pass is visited from the next pass on.
template <class T>
class ActiveList {
public:
    void Add(T& component) {
        const Entry entry{component.RunOrder(), component.GetHandle()};
        // A list that is seldom walked must not grow with every enabling.
        if (joining.size() == joining.capacity() && !walking) Refresh();
        joining.push_back(entry);
    }

    template <class Visit>
    void ForEach(Visit visit) {
        if (!joining.empty() || stale) Refresh();
        walking = true;
        for (const Entry& entry : entries) {
            if (T* component = entry.Active()) {
                visit(*component);
            } else {
                stale = true;
            }
        }
        walking = false;
    }

private:
    struct Entry {
        std::uint64_t order;
        Handle handle;

        T* Active() const {
            auto* component = static_cast<T*>(Entity::Find(handle));
            return component && component->IsActiveAndEnabled() ? component : nullptr;
        }
    };

    void Refresh() {
        std::erase_if(entries, [](const Entry& entry) { return !entry.Active(); });
        for (const Entry& entry : joining) {
            const auto place = std::ranges::lower_bound(entries, entry.order, {}, &Entry::order);
            const bool listed = place != entries.end() && place->order == entry.order;
            if (!listed && entry.Active()) entries.insert(place, entry);
        }
        joining.clear();
        // Room for as many newcomers as there are members, so that each costs the fold little; it grows only
        // after the members' own room has.
        if (joining.capacity() < entries.capacity()) joining.reserve(entries.capacity());
        stale = false;
    }

    std::vector<Entry> entries;
    std::vector<Entry> joining;
    bool stale = false;
    bool walking = false;
};

}  // namespace coilrun
