#pragma once
// The inline table bundle as JSON text: [{"Item1": record class name, "Item2": base64 bytes}, ...].
#include <optional>
#include <string>
#include <vector>

#include "data/TableBytes.h"

namespace tqv {

class InlineBundle {
public:
    static std::string ToJson(const std::vector<TableBytes>& tables);
    // None (with the reason in error) when the text is no bundle.
    static std::optional<std::vector<TableBytes>> FromJson(const std::string& json, std::string& error);
};

}  // namespace tqv
