#include "framework/InGameAnalytics.h"

#include "framework/MyPlayerPrefs.h"
#include "framework/PlayerPrefsKey.h"

namespace tqv {

InGameAnalytics& InGameAnalytics::Instance() {
    static InGameAnalytics instance;
    return instance;
}

void InGameAnalytics::Add(const std::string&, std::shared_ptr<IGameAnalyticsData>) {}

void InGameAnalytics::Output(const std::string&) {
    MyPlayerPrefs::GetInt(PlayerPrefsKey::UseLogExport, PlayerPrefsKey::UseLogExportDefault);
}

}  // namespace tqv
