/*
 * Collects records in memory by key and writes a key's batch as one text file on request.
 */
#include "framework/InGameAnalytics.h"

#include "framework/MyPlayerPrefs.h"
#include "framework/PlayerPrefsKey.h"
#include "platform/EngineLog.h"
#include "platform/Paths.h"
#include "platform/PrivateFiles.h"

namespace tqv {

void InGameAnalytics::Add(const std::string& key, std::shared_ptr<IGameAnalyticsData> value) {
    // A null record is dropped before the key is created, so a stored list is never empty and
    // front() in Output is valid.
    if (value)
        records_[key].push_back(std::move(value));
}

void InGameAnalytics::Output(const std::string& name) {
    const auto found = records_.find(name);
    if (found == records_.end())
        return;
    // The batch is taken out of the map before the switch is read, so it is gone even when export
    // is off or writing fails.
    const std::vector<std::shared_ptr<IGameAnalyticsData>> records = std::move(found->second);
    records_.erase(found);
    if (MyPlayerPrefs::GetInt(PlayerPrefsKey::UseLogExport, PlayerPrefsKey::UseLogExportDefault) == 0)
        return;

    std::string text = records.front()->OutputTitleLine() + "\n";
    for (const auto& record : records)
        text += record->OuputLine() + "\n";
    const std::filesystem::path folder = platform::Paths::PersistentDataPath();
    std::string error;
    if (!platform::PrivateFiles::CreateFolders(folder, error) ||
        !platform::PrivateFiles::Replace(folder / (name + ".txt"), text, error))
        platform::EngineLog::Warning("In-game analytics " + name + " not written: " + error);
}

}  // namespace tqv
