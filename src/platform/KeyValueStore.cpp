/*
 * Loads the settings file into a JSON object on first use, answers reads from memory and rewrites
 * the whole file after a change. Getters go through Lookup, setters and deletes through Modify;
 * both take the mutex and call Values, which loads the file, or loads again when the data folder
 * has moved. A failed write leaves the change in memory and sets a flag that makes Save try again.
 * Reload drops the copy in memory.
 */
#include "platform/KeyValueStore.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>

#include "base/ResetRegistry.h"
#include "platform/EngineLog.h"
#include "platform/Paths.h"
#include "platform/PrivateFiles.h"

namespace platform {
namespace {

using Json = nlohmann::json;

struct StoreState {
    // Guards the other fields. It is not recursive, so a callback run under it must not call
    // KeyValueStore.
    std::mutex mutex;
    std::filesystem::path file;  // the file the values were read from
    std::optional<Json> values;  // none until first use after start or Reload
    bool unsaved = false;        // the last write failed
};

StoreState& State() {
    static StoreState state;
    return state;
}

std::filesystem::path SettingsFile() {
    return Paths::PersistentDataPath() / "settings.json";
}

void MoveCorruptFileAside(const std::filesystem::path& file) {
    std::filesystem::path aside = file;
    aside += ".bad";
    if (std::rename(file.c_str(), aside.c_str()) != 0)
        EngineLog::Error("KeyValueStore: cannot move " + file.string() + " aside");
}

Json ReadValues(const std::filesystem::path& file) {
    std::string error;
    auto text = PrivateFiles::Read(file, error);
    if (!text) {
        if (!error.empty())
            EngineLog::Error("KeyValueStore: " + error);
        return Json::object();
    }
    // With exceptions turned off, bad text gives a discarded value. Valid JSON of another shape,
    // such as [1, 2], is turned away too, since the callers look up keys.
    Json values = Json::parse(*text, nullptr, false);
    if (values.is_discarded() || !values.is_object()) {
        EngineLog::Error(
            "KeyValueStore: " + file.string() +
            " is not a JSON object; it is kept as settings.json.bad and the settings start empty");
        MoveCorruptFileAside(file);
        return Json::object();
    }
    return values;
}

// The loaded values; read again when the data folder has changed since they were read.
Json& Values(StoreState& state) {
    auto file = SettingsFile();
    // The path is compared on each call, so a moved data folder is noticed without Reload. The
    // caller must hold the mutex for as long as it uses the returned reference.
    if (!state.values || state.file != file) {
        state.file = file;
        state.values = ReadValues(file);
        state.unsaved = false;
    }
    return *state.values;
}

void Write(StoreState& state) {
    // Text that is not valid UTF-8 cannot be stored in JSON; it is written with replacement characters.
    std::string text = state.values->dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
    std::string error;
    state.unsaved = !PrivateFiles::Replace(state.file, text, error);
    if (state.unsaved)
        EngineLog::Error("KeyValueStore: " + error);
}

// Changes the values and writes the file under one lock, so changes from several threads reach the
// disk in the order they were made. It writes even when nothing changed, as when an absent key is
// deleted.
template <typename Change>
void Modify(Change change) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    change(Values(state));
    Write(state);
}

// read gets null for a missing key. Its pointer is good only under the lock, so read must return a
// copy of what it needs.
template <typename Read>
auto Lookup(const std::string& key, Read read) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    const Json& values = Values(state);
    auto found = values.find(key);
    return read(found == values.end() ? nullptr : &*found);
}

}  // namespace

int KeyValueStore::GetInt(const std::string& key, int fallback) {
    return Lookup(key, [&](const Json* value) {
        if (value == nullptr || !value->is_number_integer())
            return fallback;
        // The parser stores non-negative integers as unsigned while SetInt stores signed ones, so
        // both forms occur. 3000000000 is above INT_MAX and gives the fallback, not a wrapped
        // number.
        if (value->is_number_unsigned()) {
            auto number = value->get<uint64_t>();
            return number <= static_cast<uint64_t>(INT_MAX) ? static_cast<int>(number) : fallback;
        }
        auto number = value->get<int64_t>();
        return number >= INT_MIN && number <= INT_MAX ? static_cast<int>(number) : fallback;
    });
}

float KeyValueStore::GetFloat(const std::string& key, float fallback) {
    return Lookup(key, [&](const Json* value) {
        // Integers are not converted: a key last set with SetInt gives the fallback.
        if (value == nullptr || !value->is_number_float())
            return fallback;
        return static_cast<float>(value->get<double>());
    });
}

std::string KeyValueStore::GetString(const std::string& key, const std::string& fallback) {
    return Lookup(key, [&](const Json* value) {
        if (value == nullptr || !value->is_string())
            return fallback;
        return value->get<std::string>();
    });
}

void KeyValueStore::SetInt(const std::string& key, int value) {
    Modify([&](Json& values) { values[key] = value; });
}

void KeyValueStore::SetFloat(const std::string& key, float value) {
    if (!std::isfinite(value)) {
        EngineLog::Error("KeyValueStore: " + key + " not set; the value is not a finite number");
        return;
    }
    // The shortest text of the float, read as a double, is written as "0.1" rather than
    // "0.10000000149011612" and still reads back as the same float. A whole value is written as
    // "1.0", so it reads back as a float and not as an int.
    char text[32];
    auto end = std::to_chars(text, text + sizeof text, value).ptr;
    // to_chars adds no terminating zero, so the text is copied into a string before strtod reads
    // it.
    double shortest = std::strtod(std::string(text, end).c_str(), nullptr);
    Modify([&](Json& values) { values[key] = shortest; });
}

void KeyValueStore::SetString(const std::string& key, const std::string& value) {
    Modify([&](Json& values) { values[key] = value; });
}

bool KeyValueStore::HasKey(const std::string& key) {
    return Lookup(key, [](const Json* value) { return value != nullptr; });
}

void KeyValueStore::DeleteKey(const std::string& key) {
    Modify([&](Json& values) { values.erase(key); });
}

void KeyValueStore::DeleteAll() {
    Modify([](Json& values) { values = Json::object(); });
}

void KeyValueStore::Save() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    // After a change of data folder this switches to the new file and clears the flag, so the test
    // below concerns the current file.
    Values(state);
    if (state.unsaved)
        Write(state);
}

void KeyValueStore::Reload() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.values.reset();
    state.unsaved = false;
}

namespace {

const tqv::base::JoinsReset joinsReset{tqv::base::ResetStage::Services, "platform::KeyValueStore",
                                       &KeyValueStore::Reload};

}  // namespace

}  // namespace platform
