#pragma once
// One record of the in-game analytics export: a title line and a data line of tab-separated columns.
#include <string>

namespace tqv {

class IGameAnalyticsData {
public:
    virtual ~IGameAnalyticsData() = default;
    virtual std::string OutputTitleLine() const = 0;
    virtual std::string OuputLine() const = 0;
};

}  // namespace tqv
