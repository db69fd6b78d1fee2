#pragma once
// Stored settings: a JSON object of keys to int, float or string values in
// <data folder>/settings.json. Every change is written at once, atomically (temporary file, then
// rename), so a crash never leaves a half-written file. A corrupt file is logged, kept aside as
// settings.json.bad and replaced by an empty store.
#include <string>

namespace platform {

class KeyValueStore {
public:
    static int GetInt(const std::string& key, int fallback = 0);
    static float GetFloat(const std::string& key, float fallback = 0);
    static std::string GetString(const std::string& key, const std::string& fallback = "");
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Writes pending changes; changes are written as they happen, so this only flushes.
    static void Save();
    // Forgets the loaded store so that the next call reads the file again (after Paths changes).
    static void Reload();
};

}  // namespace platform
