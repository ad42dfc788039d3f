#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace coilrun {

/// A map from a key to a set of values; a key is present exactly while it has a value. Keys and values keep
/// the order they were added in. It is searched linearly, so it suits a handful of keys, and it reuses its
/// memory.
template <class Key, class Value>
class MultiValueDictionary {
public:
    using Values = std::vector<Value>;

    struct Entry {
        Key key;
        Values values;
    };

    std::size_t Count() const { return count; }
    auto begin() const { return entries.begin(); }
    auto end() const { return begin() + static_cast<std::ptrdiff_t>(count); }

    bool ContainsKey(const Key& key) const { return IndexOf(key) < count; }
    bool ContainsValue(const Key& key, const Value& value) const {
        const Values& values = *GetValues(key, true);
        return std::find(values.begin(), values.end(), value) != values.end();
    }

    /// For a missing key, an empty set or null. The answer is good until the next change.
    const Values* GetValues(const Key& key, bool returnEmptySet = false) const {
        static const Values none;
        const std::size_t index = IndexOf(key);
        if (index < count) return &entries[index].values;
        return returnEmptySet ? &none : nullptr;
    }

    void Add(const Key& key, const Value& value) {
        if (ContainsValue(key, value)) return;
        const std::size_t index = IndexOf(key);
        if (index == entries.size()) {
            entries.push_back({key, {value}});
        } else {
            entries[index].key = key;
            entries[index].values.push_back(value);
        }
        count = std::max(count, index + 1);
    }

    void Merge(const MultiValueDictionary* other) {
        if (!other) return;
        for (const Entry& entry : *other) {
            for (const Value& value : entry.values) Add(entry.key, value);
        }
    }

    template <class Predicate>
    void RemoveWhere(const Key& key, Predicate matches) {
        const std::size_t index = IndexOf(key);
        if (index == count) return;
        const auto entry = entries.begin() + static_cast<std::ptrdiff_t>(index);
        std::erase_if(entry->values, matches);
        if (!entry->values.empty()) return;
        std::rotate(entry, entry + 1, entries.end());
        --count;
    }

    void Remove(const Key& key, const Value& value) {
        RemoveWhere(key, [value](const Value& other) { return other == value; });
    }
    void Remove(const Key& key) {
        RemoveWhere(key, [](const Value&) { return true; });
    }
    void Clear() {
        entries.clear();
        count = 0;
    }

private:
    /// `count` for a missing key.
    std::size_t IndexOf(const Key& key) const {
        const auto entry = std::find_if(begin(), end(), [&](const Entry& other) { return other.key == key; });
        return static_cast<std::size_t>(entry - begin());
    }

    /// Those past `count` are empty, and wait to lend their memory to a new key.
    std::vector<Entry> entries;
    std::size_t count = 0;
};

}  // namespace coilrun
