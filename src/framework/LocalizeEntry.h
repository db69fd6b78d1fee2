#pragma once
// One row of the text table: a key and its texts.
#include <string>

namespace tqv {

struct LocalizeEntry {
    std::string key;
    std::string en;
    std::string ko;
    std::string path;
    std::string type;
};

}  // namespace tqv
