#pragma once
// Collector of in-game analytics records. Add keeps each record under its key; Output writes the
// records kept under a key to <persistent data>/<key>.txt (the first record's title line, then one
// line per record) when the "UseLogExport" switch is on, and forgets them either way.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/IGameAnalyticsData.h"
#include "framework/SingletonBase.h"

namespace tqv {

class InGameAnalytics : public SingletonBase<InGameAnalytics> {
public:
    // The run hands it a MobHp record per spawned mob.
    void Add(const std::string& key, std::shared_ptr<IGameAnalyticsData> value);
    void Output(const std::string& name);

private:
    std::map<std::string, std::vector<std::shared_ptr<IGameAnalyticsData>>> records_;
};

}  // namespace tqv
