#pragma once
// Reads a comma-separated file written in the Korean code page (EUC-KR / CP949) into UTF-8 fields.
// No quoting rules: every comma splits. Empty lines are skipped.
#include <optional>
#include <string>
#include <vector>

namespace tqv {

class CSVParser {
public:
    using Rows = std::vector<std::vector<std::string>>;

    // The rows in file order; none (logged) when the file is missing or cannot be read.
    static std::optional<Rows> Read(const std::string& path);
    // The text converted to UTF-8; a byte that is no Korean character becomes U+FFFD.
    static std::string DecodeKorean(const std::string& bytes);
};

}  // namespace tqv
