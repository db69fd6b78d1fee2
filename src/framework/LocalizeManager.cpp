/*
 * Serves texts by key from a table that an installed source reads on demand. A lookup goes through
 * Find, which first lets ReadIfArrived try the table, and GetText then picks the language and
 * fills in the parameters.
 */
#include "framework/LocalizeManager.h"

#include "base/ResetRegistry.h"
#include "framework/AssetKey.h"
#include "framework/AssetManager.h"
#include "framework/Log.h"
#include "platform/EngineLog.h"

namespace tqv {
namespace {

// The search resumes after the inserted text, so a replacement that contains the searched text
// can't loop. The searched text must not be empty.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace

LocalizeManager& LocalizeManager::Instance() {
    if (!instance_)
        instance_ = std::make_unique<LocalizeManager>();
    return *instance_;
}

void LocalizeManager::ResetInstance() {
    // References from an earlier Instance() call dangle after this.
    instance_.reset();
}

namespace {

const base::JoinsReset joinsReset{base::ResetStage::Game, "tqv::LocalizeManager",
                                  &LocalizeManager::ResetInstance};

}  // namespace

void LocalizeManager::SetTableSource(TableSource source) {
    // Installing a source reads nothing. If a lookup has already used up its try, the next read
    // waits for Initialize or a change in the group's state.
    source_ = std::move(source);
}

void LocalizeManager::Initialize() {
    // A source backed by the table store reads from the store's own data path instead.
    initialized_ = Load(AssetKey::DataKey, kTableFileName);
}

bool LocalizeManager::Load(const std::string& path, const std::string& fileName) {
    // Cleared before reading, so a failed load leaves an empty table, and the revision stays as it
    // was.
    datas_.clear();
    if (!source_) {
        platform::EngineLog::Error("LocalizeManager: no table source to read " + path + "/" + fileName);
        return false;
    }
    auto rows = source_(path, fileName);
    if (!rows) {
        platform::EngineLog::Error("LocalizeManager: cannot read the table " + path + "/" + fileName);
        return false;
    }
    ++revision_;
    for (auto& row : *rows) {
        if (datas_.contains(row.key)) {
            platform::EngineLog::Error("LocalizeManager: duplicate key " + row.key + " in " + fileName +
                                       "; the first row is kept");
            continue;
        }
        // The key is copied first because the row that holds it is moved into the map by the same
        // call.
        std::string key = row.key;
        datas_.emplace(std::move(key), std::move(row));
    }
    return true;
}

void LocalizeManager::ReadIfArrived() {
    if (initialized_)
        return;
    const bool groupLoaded =
        AssetManager::HasInstance() && AssetManager::Instance().IsLoaded(AssetKey::DataKey);
    // A lookup before the group loads tries once and fails; further lookups return here until
    // groupLoaded turns from false to true, which allows one more try.
    if (tried_ && groupLoaded == groupLoadedAtTry_)
        return;
    // Both marks are set before reading, so a lookup made by the source itself returns instead of
    // recursing.
    tried_ = true;
    groupLoadedAtTry_ = groupLoaded;
    Initialize();
}

const LocalizeEntry* LocalizeManager::Find(const std::string& id) {
    ReadIfArrived();
    auto it = datas_.find(id);
    if (it == datas_.end()) {
        Log::Error(id + "가 Localize.json 파일에 존재하지 않습니다.");
        return nullptr;
    }
    // The pointer is good until the next Load clears the map.
    return &it->second;
}

std::string LocalizeManager::GetText(const std::string& id) {
    return GetText(id, std::vector<std::string>{});
}

std::string LocalizeManager::GetText(const std::string& id, const std::vector<std::string>& params) {
    const LocalizeEntry* entry = Find(id);
    if (!entry)
        return id;
    // An empty Korean text falls back to English.
    std::string text = language_ == TextLanguage::Korean && !entry->ko.empty() ? entry->ko : entry->en;
    for (size_t i = 0; i < params.size(); ++i) {
        // Appended, not "{" + ...: GCC 12 warns falsely (-Wrestrict) on a literal plus a temporary.
        std::string placeholder = "{";
        placeholder.append(std::to_string(i)).push_back('}');
        // With "{0}/{1}" and the parameters 3 and 10, the passes give "3/{1}" and then "3/10".
        ReplaceAll(text, placeholder, params[i]);
    }
    // Turns the two characters backslash and n into a real line break; running last, it covers
    // parameter texts too.
    ReplaceAll(text, "\\n", "\n");
    return text;
}

}  // namespace tqv
