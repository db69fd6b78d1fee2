#include "data/DataManager.h"

#include <exception>

#include "base/Log.h"
#include "base/ResetRegistry.h"

namespace tqv {

DataManager::DataManager(std::string dataPath, std::shared_ptr<IByteReader> reader)
    : dataPath_(std::move(dataPath)),
      byteReader_(std::move(reader)),
      dataVersion_(*byteReader_, dataPath_)
#define TQV_TABLE_INIT(Manager, Accessor, member) , member(*this, *byteReader_, dataPath_)
          TQV_DATA_TABLES(TQV_TABLE_INIT)
#undef TQV_TABLE_INIT
{
}

DataManager::BuildResult DataManager::Build(const std::string& dataPath,
                                            std::shared_ptr<IByteReader> reader) {
    if (!reader) {
        return {nullptr, "no table reader"};
    }
    try {
        return {std::shared_ptr<const DataManager>(new DataManager(dataPath, std::move(reader))), {}};
    } catch (const std::exception& error) {
        return {nullptr, error.what()};
    }
}

DataLoadResult DataManager::Initialize(const std::string& dataPath, std::shared_ptr<IByteReader> reader) {
    const DataLoadResult result = Reload(dataPath, std::move(reader));
    if (result.ok) {
        initialized_ = true;
    }
    return result;
}

DataLoadResult DataManager::Reload(const std::string& dataPath, std::shared_ptr<IByteReader> reader) {
    BuildResult built = Build(dataPath, std::move(reader));
    if (!built.root) {
        base::Log::Error("DATA LOAD FAILED: " + built.error);
        return DataLoadResult::Failure(built.error);
    }
    instance_ = std::move(built.root);
    return DataLoadResult::Success();
}

void DataManager::Reset() {
    instance_.reset();
    initialized_ = false;
}

namespace {

const base::JoinsReset joinsReset{base::ResetStage::Game, "tqv::DataManager", &DataManager::Reset};

}  // namespace

std::vector<TableBytes> DataManager::GetDataStrings() const {
    std::vector<TableBytes> tables;
    tables.reserve(kTableCount + 1);
#define TQV_TABLE_BYTES(Manager, Accessor, member) tables.push_back(member.GetBytes());
    TQV_DATA_TABLES(TQV_TABLE_BYTES)
#undef TQV_TABLE_BYTES
    tables.push_back(dataVersion_.GetBytes());
    return tables;
}

}  // namespace tqv
