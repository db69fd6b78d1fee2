#pragma once
// The root of one loaded data set: every table manager, built in table order from one reader.
// A root never changes once built; new data means a new root, published as Instance only when
// the whole set has loaded, so a failed load keeps the previous tables. Rows live as long as
// their root: hold Shared() to keep rows of a root across a reload.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "data/DataLoadResult.h"
#include "data/DataVersionManager.h"
#include "data/IByteReader.h"
#include "data/TableBytes.h"
#include "data/TableList.h"

namespace tqv {

class DataManager {
public:
    struct BuildResult {
        std::shared_ptr<const DataManager> root;  // null when the set could not be read
        std::string error;
    };

    // Reads every table through the reader without publishing the result.
    static BuildResult Build(const std::string& dataPath, std::shared_ptr<IByteReader> reader);
    // Builds and publishes a new root; Initialized becomes true only once one has been published.
    // A failure is logged and leaves Instance as it was.
    static DataLoadResult Initialize(const std::string& dataPath, std::shared_ptr<IByteReader> reader);
    static DataLoadResult Reload(const std::string& dataPath, std::shared_ptr<IByteReader> reader);

    // The published root; null before the first successful load.
    static const DataManager* Instance() { return instance_.get(); }
    static std::shared_ptr<const DataManager> Shared() { return instance_; }
    static bool Initialized() { return initialized_; }
    // Forgets the published root; for tests and shutdown.
    static void Reset();

#define TQV_TABLE_ONE(Manager, Accessor, member) +1
    // Table managers in the set (the data version excluded).
    static constexpr std::size_t kTableCount = 0 TQV_DATA_TABLES(TQV_TABLE_ONE);
#undef TQV_TABLE_ONE

    DataManager(const DataManager&) = delete;
    DataManager& operator=(const DataManager&) = delete;

    const std::string& DataPath() const {
        return dataPath_;
    }
    IByteReader& ByteReader() const {
        return *byteReader_;
    }

    const DataVersionManager& DataVersion() const {
        return dataVersion_;
    }
#define TQV_TABLE_ACCESSOR(Manager, Accessor, member) \
    const Manager& Accessor() const {                 \
        return member;                                \
    }
    TQV_DATA_TABLES(TQV_TABLE_ACCESSOR)
#undef TQV_TABLE_ACCESSOR

    // Calls visit(manager) for every table manager in table order (the data version excluded).
    template <typename Visitor>
    void VisitTables(Visitor&& visit) const {
#define TQV_TABLE_VISIT(Manager, Accessor, member) visit(member);
        TQV_DATA_TABLES(TQV_TABLE_VISIT)
#undef TQV_TABLE_VISIT
    }

    // (record class name, document bytes) of every table in table order, the data version last:
    // the inline bundle of this data set.
    std::vector<TableBytes> GetDataStrings() const;

private:
    // Loads every table; throws TableFormatError when one cannot be read.
    DataManager(std::string dataPath, std::shared_ptr<IByteReader> reader);

    static inline std::shared_ptr<const DataManager> instance_;
    static inline bool initialized_ = false;

    std::string dataPath_;
    std::shared_ptr<IByteReader> byteReader_;
    DataVersionManager dataVersion_;
#define TQV_TABLE_MEMBER(Manager, Accessor, member) Manager member;
    TQV_DATA_TABLES(TQV_TABLE_MEMBER)
#undef TQV_TABLE_MEMBER
};

}  // namespace tqv
