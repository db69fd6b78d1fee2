/*
 * Turns a Korean code page file into rows of UTF-8 fields. Read loads the whole file, DecodeKorean
 * converts it in one go through a KoreanDecoder made for that call, and the text is then cut into
 * lines and split at commas.
 */
#include "framework/CSVParser.h"

#include <iconv.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "framework/Log.h"

namespace tqv {

namespace {

constexpr const char* kReplacement = "\xEF\xBF\xBD";

// CP949 is the superset of EUC-KR that Korean spreadsheet tools write.
class KoreanDecoder {
public:
    // EUC-KR is the fallback for an iconv that does not know CP949; if both fail, Valid() stays
    // false and Decode must not be called.
    KoreanDecoder() : handle_(iconv_open("UTF-8", "CP949")) {
        if (handle_ == reinterpret_cast<iconv_t>(-1))
            handle_ = iconv_open("UTF-8", "EUC-KR");
    }
    ~KoreanDecoder() {
        if (Valid())
            iconv_close(handle_);
    }
    // The decoder owns its iconv handle; a copy would close the same handle a second time.
    KoreanDecoder(const KoreanDecoder&) = delete;
    KoreanDecoder& operator=(const KoreanDecoder&) = delete;

    bool Valid() const { return handle_ != reinterpret_cast<iconv_t>(-1); }

    std::string Decode(const std::string& bytes) {
        std::string out;
        // A two-byte Korean character takes three bytes in UTF-8, hence the factor 3/2; ASCII text
        // needs less.
        out.reserve(bytes.size() * 3 / 2);
        char* in = const_cast<char*>(bytes.data());
        size_t inLeft = bytes.size();
        char buffer[4096];
        while (inLeft > 0) {
            char* dst = buffer;
            size_t dstLeft = sizeof buffer;
            const size_t result = iconv(handle_, &in, &inLeft, &dst, &dstLeft);
            // Appended before the result is checked, because iconv may have converted good text
            // before it stopped at an error.
            out.append(buffer, dst - buffer);
            if (result != static_cast<size_t>(-1))
                continue;
            // Only the buffer was full; it has just been emptied, and iconv has moved in and
            // inLeft on, so the next pass resumes there.
            if (errno == E2BIG)
                continue;
            // An invalid or truncated sequence: replace one byte and go on.
            out += kReplacement;
            ++in;
            --inLeft;
            // Puts the converter back into its initial state before it resumes after the skipped
            // byte.
            iconv(handle_, nullptr, nullptr, nullptr, nullptr);
        }
        return out;
    }

private:
    iconv_t handle_;
};

// "a,,b," gives four fields: "a", "", "b" and "". The number of fields is always the number of
// commas plus one.
std::vector<std::string> SplitAtCommas(const std::string& line) {
    std::vector<std::string> fields;
    std::string::size_type start = 0;
    while (true) {
        const auto comma = line.find(',', start);
        if (comma == std::string::npos) {
            fields.push_back(line.substr(start));
            return fields;
        }
        fields.push_back(line.substr(start, comma - start));
        start = comma + 1;
    }
}

}  // namespace

std::string CSVParser::DecodeKorean(const std::string& bytes) {
    KoreanDecoder decoder;
    if (!decoder.Valid()) {
        Log::Error("[CSV] : no Korean code page converter");
        // The bytes come back unconverted, so Read still returns rows in this case, with their
        // Korean text not in UTF-8.
        return bytes;
    }
    return decoder.Decode(bytes);
}

std::optional<CSVParser::Rows> CSVParser::Read(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        Log::Error(path + " CSV File이 존재하지 않습니다.");
        return std::nullopt;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file.is_open()) {
        Log::Error("[CSV] : can't read " + path);
        return std::nullopt;
    }
    std::ostringstream bytes;
    bytes << file.rdbuf();

    std::istringstream text(DecodeKorean(bytes.str()));
    Rows rows;
    std::string line;
    while (std::getline(text, line)) {
        // Removes the rest of a CRLF line end first, so that a blank CRLF line also counts as
        // empty below.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty())
            continue;
        rows.push_back(SplitAtCommas(line));
    }
    // An empty file gives an empty list, which differs from the none of a failed read.
    return rows;
}

}  // namespace tqv
