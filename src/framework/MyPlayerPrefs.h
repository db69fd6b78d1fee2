#pragma once
// Front of the engine's stored settings. Integer and text reads with a default go through
// write-through caches: the first read caches what it found (or the default), and later reads give
// the cached value whatever default they pass. Float reads and the one-argument reads skip the
// caches; deleting keys does not touch them.
#include <map>
#include <string>

namespace tqv {

class MyPlayerPrefs {
public:
    // The key unchanged; the other operations do not apply it.
    static std::string RefineKey(const std::string& key) { return key; }

    static int GetInt(const std::string& key, int defaultValue);
    static int GetInt(const std::string& key);
    static void SetInt(const std::string& key, int value);

    static std::string GetString(const std::string& key, const std::string& defaultValue);
    static std::string GetString(const std::string& key);
    static void SetString(const std::string& key, const std::string& value);

    static float GetFloat(const std::string& key, float defaultValue);
    static float GetFloat(const std::string& key);
    static void SetFloat(const std::string& key, float value);

    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    static void Save();

    // Forgets both caches; for tests and a change of data folder.
    static void ResetCaches();

private:
    static inline std::map<std::string, int> stringIntPairs_;
    static inline std::map<std::string, std::string> stringStringPairs_;
};

}  // namespace tqv
