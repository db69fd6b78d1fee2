#pragma once
// Title, text and rewards of a mail.
#include <optional>
#include <string>
#include <vector>

#include "packets/FieldList.h"
#include "packets/records/RewardInformation.h"

namespace tqv {

struct MailContent {
    // Body text.
    std::string Content;
    // Rewards attached.
    std::optional<std::vector<tqv::RewardInformation>> Rewards;
    // Title.
    std::string Title;

    TQV_FIELDS(Content, Rewards, Title)
    bool operator==(const MailContent&) const = default;
};

}  // namespace tqv
