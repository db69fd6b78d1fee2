#pragma once
// A tutorial done or a content opened, named by the flag's value.
#include <cstdint>
#include <string>

#include "data/PlayerFlagType.h"
#include "packets/FieldList.h"

namespace tqv {

struct PlayerFlagDataRecord {
    std::int64_t Id = 0;
    std::int64_t PlayerId = 0;
    tqv::PlayerFlagType Type = tqv::PlayerFlagType::None;
    // The flag's subject as text: for `ContentUnlock` the name of a `ContentType` member, for `Tutorial` the
    // tutorial that it marks.
    std::string Value;

    TQV_FIELDS(Id, PlayerId, Type, Value)
    bool operator==(const PlayerFlagDataRecord&) const = default;
};

}  // namespace tqv
