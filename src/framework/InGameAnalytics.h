#pragma once
// Collector of in-game analytics records, switched off: nothing is kept and nothing is written.
#include <memory>
#include <string>

#include "framework/IGameAnalyticsData.h"

namespace tqv {

class InGameAnalytics {
public:
    static InGameAnalytics& Instance();

    // Does nothing; the run hands it a MobHp record per spawned mob.
    void Add(const std::string& key, std::shared_ptr<IGameAnalyticsData> value);
    // Reads the "UseLogExport" switch and does nothing more.
    void Output(const std::string& name);
};

}  // namespace tqv
