#pragma once
// A dictionary that the serializer stores as two parallel lists: OnBeforeSerialize fills the lists
// from the pairs, OnAfterDeserialize rebuilds the pairs from the lists.
#include <map>
#include <string>
#include <vector>

#include "platform/EngineLog.h"

namespace tqv {

template <typename TKey, typename TValue>
class SerializableDictionary : public std::map<TKey, TValue> {
public:
    std::vector<TKey> keys;
    std::vector<TValue> values;

    void OnBeforeSerialize() {
        keys.clear();
        values.clear();
        for (const auto& [key, value] : *this) {
            keys.push_back(key);
            values.push_back(value);
        }
    }

    // False (logged) when the lists differ in length or repeat a key; the pairs read before a
    // repeated key stay.
    bool OnAfterDeserialize() {
        this->clear();
        if (keys.size() != values.size()) {
            platform::EngineLog::Error(
                "there are no " + std::to_string(keys.size()) + " keys and " + std::to_string(values.size()) +
                " values after deserialization. Make sure that both key and value types are serializable.");
            return false;
        }
        for (size_t i = 0; i < keys.size(); ++i) {
            if (!this->emplace(keys[i], values[i]).second) {
                platform::EngineLog::Error("An item with the same key has already been added.");
                return false;
            }
        }
        return true;
    }
};

}  // namespace tqv
