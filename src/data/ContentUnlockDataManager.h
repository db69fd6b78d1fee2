#pragma once
#include <algorithm>
#include <ranges>
#include <string>
#include <vector>

#include "data/ContentUnlockData.h"
#include "data/DataManagerBase.h"

namespace tqv {

class ContentUnlockDataManager : public DataManagerBase<ContentUnlockData> {
public:
    ContentUnlockDataManager(const DataManager& owner, IByteReader& reader, const std::string& resourcePath)
        : DataManagerBase(owner, reader, resourcePath, ContentUnlockData::RecordName) {}

    const ContentUnlockData* GetByContentType(ContentType contentType) const;
    // Rows whose AccountLevel <= level.
    std::vector<const ContentUnlockData*> GetAllByAccountLevel(int level) const;
    // Rows whose ClearChapter <= chapter.
    std::vector<const ContentUnlockData*> GetAllByChapter(int chapter) const;
    // Rows whose PlayChapter <= chapter.
    std::vector<const ContentUnlockData*> GetAllByPlayChapter(int chapter) const;
    // Rows whose EvolveDataId is one of the given evolve step ids.
    template <std::ranges::input_range EvolveIds>
    std::vector<const ContentUnlockData*> GetAllEvolve(const EvolveIds& evolveDataIds) const {
        return FindAll([&](const ContentUnlockData& row) {
            return std::ranges::find(evolveDataIds, row.EvolveDataId) != std::ranges::end(evolveDataIds);
        });
    }
};

}  // namespace tqv
