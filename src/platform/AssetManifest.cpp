/*
 * Reads the group files into groups_ and answers lookups by scanning them in order. Read lists and
 * sorts the files, ReadGroupFile checks one and merges it into its group, and ParseEntry checks
 * one asset. The kind of a JSON field is tested before its value is taken, because the library
 * throws on a mismatched conversion. Lookups return pointers into groups_, which hold until the
 * next Read or the manifest's destruction.
 */
#include "platform/AssetManifest.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/EngineLog.h"

namespace platform {
namespace {

using nlohmann::json;

// False means the file could not be opened. An empty file gives empty text, which the JSON parse
// then rejects.
bool ReadText(const std::filesystem::path& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return true;
}

// An empty array passes; one element that is not a string fails the whole list.
bool IsStringList(const json& value) {
    return value.is_array() &&
           std::all_of(value.begin(), value.end(), [](const json& v) { return v.is_string(); });
}

// Checks the optional field's kind; absent fields pass.
bool FieldIs(const json& entry, const char* key, bool (json::*kind)() const noexcept) {
    // The contains test must come first, since indexing a const JSON object with a missing key is
    // undefined. An explicit null is present, so it fails a check such as is_string.
    return !entry.contains(key) || (entry[key].*kind)();
}

// Fills the entry from its JSON object; false with the reason when a field is missing or of the
// wrong kind.
bool ParseEntry(const json& value, const std::string& groupLabel, AssetEntry& entry, std::string& reason) {
    if (!value.is_object()) {
        reason = "not an object";
        return false;
    }
    if (!value.contains("name") || !value["name"].is_string() || value["name"].get<std::string>().empty()) {
        reason = "no name";
        return false;
    }
    if (!value.contains("type") || !value["type"].is_string()) {
        reason = "no type";
        return false;
    }
    // Tested together before any field is copied: value() below supplies a default for an absent
    // key but throws on one of an incompatible kind.
    const bool fieldsOk =
        FieldIs(value, "file", &json::is_string) && FieldIs(value, "texture", &json::is_string) &&
        FieldIs(value, "width", &json::is_number_integer) &&
        FieldIs(value, "height", &json::is_number_integer) && FieldIs(value, "length", &json::is_number) &&
        (!value.contains("labels") || IsStringList(value["labels"])) &&
        (!value.contains("sprites") || IsStringList(value["sprites"]));
    if (!fieldsOk) {
        reason = "a field of the wrong kind";
        return false;
    }
    entry.name = value["name"].get<std::string>();
    entry.type = value["type"].get<std::string>();
    entry.file = value.value("file", std::string());
    entry.texture = value.value("texture", std::string());
    entry.width = value.value("width", 0);
    entry.height = value.value("height", 0);
    entry.length = value.value("length", 0.0f);
    // The group's label goes in first, so it stays at the front and an extra that repeats it is
    // dropped. Group "BuiltIn" with labels ["Image", "BuiltIn", "Image"] yields BuiltIn, Image.
    entry.labels.push_back(groupLabel);
    for (const auto& extra : value.value("labels", json::array())) {
        std::string label = extra.get<std::string>();
        if (std::find(entry.labels.begin(), entry.labels.end(), label) == entry.labels.end())
            entry.labels.push_back(std::move(label));
    }
    for (const auto& sprite : value.value("sprites", json::array()))
        entry.sprites.push_back(sprite.get<std::string>());
    // Zero passes, as it stands for a size or length not given. The entry is already filled here,
    // so the caller must discard it on false.
    if (entry.width < 0 || entry.height < 0 || entry.length < 0) {
        reason = "a negative size or length";
        return false;
    }
    return true;
}

bool Carries(const AssetEntry& entry, const std::string& label) {
    return std::find(entry.labels.begin(), entry.labels.end(), label) != entry.labels.end();
}

}  // namespace

bool AssetManifest::Read(const std::filesystem::path& root) {
    root_ = root;
    // Cleared before any check, so a failed read does not leave groups from an earlier root.
    // Pointers from earlier lookups end here.
    groups_.clear();
    std::filesystem::path folder = root / "groups";
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        EngineLog::Error("Assets: no asset groups folder '" + folder.string() + "'");
        return false;
    }
    std::vector<std::filesystem::path> files;
    for (const auto& item : std::filesystem::directory_iterator(folder, error))
        if (item.is_regular_file() && item.path().extension() == ".json")
            files.push_back(item.path());
    if (error) {
        EngineLog::Error("Assets: cannot list '" + folder.string() + "': " + error.message());
        return false;
    }
    // Directory iteration has no defined order. Sorting fixes the order of groups and entries,
    // which decides what EntriesWithLabel lists first and which match FindTyped returns.
    std::sort(files.begin(), files.end());
    bool allRead = true;
    // ReadGroupFile stands to the left of && so that it still runs after an earlier file has
    // failed.
    for (const auto& file : files)
        allRead = ReadGroupFile(file) && allRead;
    return allRead;
}

bool AssetManifest::ReadGroupFile(const std::filesystem::path& file) {
    std::string text;
    if (!ReadText(file, text)) {
        EngineLog::Error("Assets: cannot read '" + file.string() + "'");
        return false;
    }
    // Exceptions are off; invalid text comes back as a discarded value and is caught by the next
    // test.
    json document = json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        EngineLog::Error("Assets: '" + file.string() + "' is not a JSON object");
        return false;
    }
    if (!document.contains("label") || !document["label"].is_string() ||
        document["label"].get<std::string>().empty()) {
        EngineLog::Error("Assets: '" + file.string() + "' has no label");
        return false;
    }
    // File-level checks finish before groups_ is touched, so a rejected file adds neither a group
    // nor bytes.
    if (!FieldIs(document, "remote", &json::is_boolean) ||
        !FieldIs(document, "downloadBytes", &json::is_number_integer) ||
        !FieldIs(document, "assets", &json::is_array)) {
        EngineLog::Error("Assets: '" + file.string() + "' has a field of the wrong kind");
        return false;
    }

    const std::string label = document["label"].get<std::string>();
    // A label seen before reuses its group. Two files for one label, the first local with 100
    // bytes and the second remote with 50, give one remote group of 150 bytes holding the assets
    // of both.
    auto group =
        std::find_if(groups_.begin(), groups_.end(), [&](const AssetGroup& g) { return g.label == label; });
    if (group == groups_.end()) {
        groups_.push_back({label});
        // push_back may move the storage and invalidates the end iterator, so the position is
        // taken afresh.
        group = groups_.end() - 1;
    }
    group->remote = group->remote || document.value("remote", false);
    // A negative count adds 0, so it cannot lower the total from another file of the same label.
    group->downloadBytes += std::max<int64_t>(0, document.value("downloadBytes", int64_t{0}));

    // Counts skipped entries too, so the logged number is the zero-based position in this file's
    // assets array.
    int index = 0;
    for (const auto& value : document.value("assets", json::array())) {
        AssetEntry entry;
        std::string reason;
        if (ParseEntry(value, label, entry, reason))
            group->assets.push_back(std::move(entry));
        else
            EngineLog::Error("Assets: '" + file.string() + "': asset " + std::to_string(index) +
                             " skipped: " + reason);
        ++index;
    }
    // Skipped entries do not make the file fail; Read returns false for problems with the folder
    // or a whole file.
    return true;
}

// A group's own label counts even when the group has no assets, in which case EntriesWithLabel
// returns an empty list for it.
bool AssetManifest::HasLabel(const std::string& label) const {
    for (const auto& group : groups_) {
        if (group.label == label)
            return true;
        for (const auto& entry : group.assets)
            if (Carries(entry, label))
                return true;
    }
    return false;
}

std::vector<const AssetEntry*> AssetManifest::EntriesWithLabel(const std::string& label) const {
    std::vector<const AssetEntry*> entries;
    for (const auto& group : groups_)
        for (const auto& entry : group.assets)
            if (Carries(entry, label))
                entries.push_back(&entry);
    return entries;
}

const AssetEntry* AssetManifest::Resolve(const std::string& address, std::string& error) const {
    // Splits at the first slash: "UI/icons/gold" looks for "icons/gold" under label "UI". The
    // label may be an extra one, and the first match wins. With no match, the search below tries
    // the whole address as a plain name.
    if (size_t slash = address.find('/'); slash != std::string::npos) {
        const std::string label = address.substr(0, slash);
        const std::string name = address.substr(slash + 1);
        for (const AssetEntry* entry : EntriesWithLabel(label))
            if (entry->name == name)
                return entry;
    }
    const AssetEntry* found = nullptr;
    for (const auto& group : groups_)
        for (const auto& entry : group.assets) {
            if (entry.name != address)
                continue;
            // A second entry with the name makes the plain name ambiguous, so the scan has to go
            // through all groups before it can accept the first.
            if (found) {
                error = "invalid key '" + address + "': the name is in more than one group";
                return nullptr;
            }
            found = &entry;
        }
    if (!found)
        error = "invalid key '" + address + "'";
    return found;
}

// Name and type together pick the entry, so a Texture and a Sprite may share a name.
const AssetEntry* AssetManifest::FindTyped(const std::string& name, const std::string& type) const {
    for (const auto& group : groups_)
        for (const auto& entry : group.assets)
            if (entry.name == name && entry.type == type)
                return &entry;
    return nullptr;
}

std::vector<const AssetGroup*> AssetManifest::RemoteGroupsFor(const std::string& label) const {
    std::vector<const AssetGroup*> remote;
    for (const auto& group : groups_) {
        if (!group.remote)
            continue;
        // The group's own label is tested separately so that a group without assets still matches.
        // A group is added once, however many of its assets carry the label.
        bool holds =
            group.label == label || std::any_of(group.assets.begin(), group.assets.end(),
                                                [&](const AssetEntry& e) { return Carries(e, label); });
        if (holds)
            remote.push_back(&group);
    }
    return remote;
}

}  // namespace platform
