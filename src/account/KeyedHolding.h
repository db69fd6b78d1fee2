#pragma once
// The entities of a keyed account component: one per key, listed in the order they were first
// added. A newer record of a held key is swapped into the existing entity (references stay valid);
// Refresh, Remove and Clear drop entities. An absent list changes nothing.
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace tqv {

template <typename Key, typename Entity>
class KeyedHolding {
public:
    using Record = typename Entity::Record;
    using KeyOf = Key (*)(const Record&);

    explicit KeyedHolding(KeyOf keyOf) : keyOf_(keyOf) {}

    Entity& AddOrUpdate(const Record& record) {
        const Key key = keyOf_(record);
        auto slot = items_.lower_bound(key);
        if (slot != items_.end() && !(key < slot->first)) {
            slot->second->Update(record);
            return *slot->second;
        }
        slot = items_.emplace_hint(slot, key, std::make_unique<Entity>(record));
        order_.push_back(slot->second.get());
        return *slot->second;
    }
    void AddOrUpdate(const std::optional<std::vector<Record>>& records) {
        if (!records)
            return;
        if (order_.empty())
            order_.reserve(records->size());
        for (const Record& record : *records)
            AddOrUpdate(record);
    }
    // The list becomes the whole holding; a key named twice keeps its later record.
    void Refresh(const std::optional<std::vector<Record>>& records) {
        if (!records)
            return;
        Clear();
        AddOrUpdate(records);
    }
    bool Remove(const Key& key) {
        auto found = items_.find(key);
        if (found == items_.end())
            return false;
        std::erase(order_, found->second.get());
        items_.erase(found);
        return true;
    }
    void Clear() {
        order_.clear();
        items_.clear();
    }

    // None when the key is not held.
    Entity* Find(const Key& key) const {
        auto found = items_.find(key);
        return found == items_.end() ? nullptr : found->second.get();
    }
    const std::vector<Entity*>& Values() const { return order_; }

private:
    KeyOf keyOf_;
    std::map<Key, std::unique_ptr<Entity>> items_;
    std::vector<Entity*> order_;
};

}  // namespace tqv
