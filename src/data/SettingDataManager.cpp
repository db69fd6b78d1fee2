/*
 * Loads the settings rows, indexes them by name and refuses the table unless the names are filled
 * in, unique and complete. Indexing starts only when all rows are in place, because the keys view
 * strings inside them.
 */
#include "data/SettingDataManager.h"

#include "data/TableFormatError.h"
#include "data/TableRows.h"

namespace tqv {

SettingDataManager::SettingDataManager(const DataManager&, IByteReader& reader,
                                       const std::string& resourcePath) {
    const std::string fileName(SettingData::RecordName);
    rows_ = LoadTableRows<SettingData>(reader, resourcePath, fileName, bytes_);
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        // Has to be a reference: the key stored below views this string, and a local copy would
        // leave it dangling.
        const std::string& name = rows_[i].Name;
        if (name.empty()) {
            throw TableFormatError(fileName + ": row " + std::to_string(i + 1) + " has no Name");
        }
        // On a repeated name emplace keeps the earlier entry and reports false.
        if (!indexByName_.emplace(name, i).second) {
            throw TableFormatError(fileName + ": duplicate Name '" + name + "'");
        }
    }
    for (const std::string_view required : kRequiredNames) {
        if (!GetByName(required)) {
            throw TableFormatError(fileName + ": no row for the setting '" + std::string(required) + "'");
        }
    }
}

const SettingData* SettingDataManager::GetByName(std::string_view name) const {
    const auto found = indexByName_.find(name);
    return found == indexByName_.end() ? nullptr : &rows_[found->second];
}

}  // namespace tqv
