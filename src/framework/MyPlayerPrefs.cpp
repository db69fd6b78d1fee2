/*
 * Puts two maps, one for integers and one for text, in front of the key-value store. Reads with a
 * default fill a map on a miss, integer and text writes update map and store together, and the
 * remaining reads and writes go straight to the store. The maps last until a game-stage reset or a
 * direct ResetCaches call empties them.
 */
#include "framework/MyPlayerPrefs.h"

#include "base/ResetRegistry.h"
#include "platform/KeyValueStore.h"

namespace tqv {

using platform::KeyValueStore;

int MyPlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    if (auto cached = stringIntPairs_.find(key); cached != stringIntPairs_.end())
        return cached->second;
    const int value = KeyValueStore::GetInt(key, defaultValue);
    // A missing key caches the default as well: after a first read with 1, a read with 5 still
    // gives 1.
    stringIntPairs_[key] = value;
    return value;
}

int MyPlayerPrefs::GetInt(const std::string& key) {
    // Asks the store even when the map holds the key, and leaves the map unfilled.
    return KeyValueStore::GetInt(key, 0);
}

void MyPlayerPrefs::SetInt(const std::string& key, int value) {
    stringIntPairs_[key] = value;
    KeyValueStore::SetInt(key, value);
}

std::string MyPlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    if (auto cached = stringStringPairs_.find(key); cached != stringStringPairs_.end())
        return cached->second;
    std::string value = KeyValueStore::GetString(key, defaultValue);
    stringStringPairs_[key] = value;
    return value;
}

std::string MyPlayerPrefs::GetString(const std::string& key) {
    return KeyValueStore::GetString(key, "");
}

void MyPlayerPrefs::SetString(const std::string& key, const std::string& value) {
    stringStringPairs_[key] = value;
    KeyValueStore::SetString(key, value);
}

float MyPlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
    return KeyValueStore::GetFloat(key, defaultValue);
}

float MyPlayerPrefs::GetFloat(const std::string& key) {
    return KeyValueStore::GetFloat(key, 0);
}

void MyPlayerPrefs::SetFloat(const std::string& key, float value) {
    KeyValueStore::SetFloat(key, value);
}

bool MyPlayerPrefs::HasKey(const std::string& key) {
    return KeyValueStore::HasKey(key);
}

void MyPlayerPrefs::DeleteKey(const std::string& key) {
    KeyValueStore::DeleteKey(key);
}

void MyPlayerPrefs::DeleteAll() {
    KeyValueStore::DeleteAll();
}

void MyPlayerPrefs::Save() {
    KeyValueStore::Save();
}

void MyPlayerPrefs::ResetCaches() {
    stringIntPairs_.clear();
    stringStringPairs_.clear();
}

namespace {

// Constructed during static initialization, so the caches join the reset without a call from the
// game.
const base::JoinsReset joinsReset{base::ResetStage::Game, "tqv::MyPlayerPrefs::caches",
                                  &MyPlayerPrefs::ResetCaches};

}  // namespace

}  // namespace tqv
