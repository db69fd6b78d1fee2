#pragma once
// Small in-memory data sets for the table tests: every table not given is an empty document, the
// settings table has every required row unless a test replaces it.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/ContentUnlockData.h"
#include "data/DataManager.h"
#include "data/IByteReader.h"
#include "data/SettingDataManager.h"

namespace tqv::test {

// "<ArrayOfX><X>row</X>...</ArrayOfX>"
inline std::string Table(const std::string& record, const std::vector<std::string>& rows) {
    std::string document = "<ArrayOf" + record + ">";
    for (const std::string& row : rows) {
        document += "<" + record + ">" + row + "</" + record + ">";
    }
    return document + "</ArrayOf" + record + ">";
}

// A ContentUnlockData row opening its content at the given account level, or at the clear of the
// given chapter; the play condition is never reached.
inline std::string ContentUnlockRow(int id, const std::string& content, int accountLevel, int clearChapter) {
    const std::string never = std::to_string(kContentUnlockNeverReached);
    return "<Id>" + std::to_string(id) + "</Id><ContentType>" + content + "</ContentType><AccountLevel>" +
           std::to_string(accountLevel) + "</AccountLevel><ClearChapter>" + std::to_string(clearChapter) +
           "</ClearChapter><PlayChapter>" + never + "</PlayChapter>";
}

inline std::string AllSettings() {
    std::vector<std::string> rows;
    int value = 1;
    for (const auto name : SettingDataManager::kRequiredNames) {
        rows.push_back("<Name>" + std::string(name) + "</Name><IntValue>" + std::to_string(value) +
                       "</IntValue><LongValue>" + std::to_string(value * 100) + "</LongValue><StringValue>s" +
                       std::to_string(value) + "</StringValue>");
        ++value;
    }
    return Table("SettingData", rows);
}

class MemoryReader : public IByteReader {
public:
    explicit MemoryReader(std::map<std::string, std::string> documents = {})
        : documents_(std::move(documents)) {
        documents_.try_emplace("SettingData", AllSettings());
    }
    ByteReadResult LoadData(const std::string&, const std::string& fileName) override {
        requested.push_back(fileName);
        if (missing.count(fileName)) {
            return ByteReadResult::Failed("no " + fileName + " here");
        }
        const auto found = documents_.find(fileName);
        return ByteReadResult::Found(found != documents_.end() ? found->second : Table(fileName, {}));
    }

    std::vector<std::string> requested;
    std::map<std::string, bool> missing;

private:
    std::map<std::string, std::string> documents_;
};

inline DataManager::BuildResult BuildFrom(std::map<std::string, std::string> documents) {
    return DataManager::Build("memory", std::make_shared<MemoryReader>(std::move(documents)));
}

}  // namespace tqv::test
