#pragma once
// The text table's rows for the localisation manager: read from the published data set with its
// own reader and path, or, when there is no data set or it gives no document, from the text asset
// of the asset group named by the path the manager passes ("Data").
#include <optional>
#include <string>
#include <vector>

#include "framework/LocalizeEntry.h"

namespace tqv {

class LocalizeTableSource {
public:
    // Makes this the source of LocalizeManager.
    static void Install();
    static std::optional<std::vector<LocalizeEntry>> Read(const std::string& path,
                                                          const std::string& fileName);
};

}  // namespace tqv
