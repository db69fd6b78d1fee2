#pragma once
// A notice mail's titles and texts per language and its rewards.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/LanguageCode.h"
#include "packets/FieldList.h"
#include "packets/records/RewardInformation.h"

namespace tqv {

struct NoticeMailContent {
    // Body text per language.
    std::map<tqv::LanguageCode, std::string> Contents;
    // Rewards attached.
    std::optional<std::vector<tqv::RewardInformation>> Rewards;
    // Title per language.
    std::map<tqv::LanguageCode, std::string> Titles;

    TQV_FIELDS(Contents, Rewards, Titles)
    bool operator==(const NoticeMailContent&) const = default;
};

}  // namespace tqv
