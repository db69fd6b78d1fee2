#pragma once
// The text table: every text shown to the user, by key, with numbered placeholders filled in.
// The rows come from a table source installed by the data tables (which know the table document
// format); without one the table stays empty and every text reads as its key.
#include <charconv>
#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/LocalizeEntry.h"

namespace tqv {

// The text column a lookup reads.
enum class TextLanguage { English, Korean };

class LocalizeManager {
public:
    // Reads the rows of the table fileName under path; none when the table cannot be read.
    using TableSource = std::function<std::optional<std::vector<LocalizeEntry>>(const std::string& path,
                                                                                const std::string& fileName)>;

    static constexpr const char* kTableFileName = "LocalizeData";

    static LocalizeManager& Instance();
    // Forgets the table, the loaded flag and the source; for tests.
    static void ResetInstance();

    void SetTableSource(TableSource source);
    bool Initialized() const { return initialized_; }
    // Reads the table. It counts as loaded only once it has been read.
    void Initialize();
    // Reads a table not read yet when this is the first try or the "Data" group, which carries its
    // text asset, has loaded since the last one; nothing (and no allocation) otherwise. Lookups
    // call it first.
    void ReadIfArrived();
    // Replaces the table with the rows of the source; whether the source had a table. A row whose
    // key is already present is logged and left out (the first row wins).
    bool Load(const std::string& path, const std::string& fileName);
    // Goes up each time rows are read, so a label built from texts knows to build them again.
    int Revision() const { return revision_; }

    // English unless chosen otherwise; a row without text in the chosen language gives its English.
    void SetLanguage(TextLanguage language) { language_ = language; }
    TextLanguage Language() const { return language_; }

    // The text of the key in the chosen language with "{0}", "{1}" ... replaced in order by the parameters'
    // text and every written "\n" turned into a line break; the key itself (logged) when missing.
    std::string GetText(const std::string& id);
    std::string GetText(const std::string& id, const std::vector<std::string>& params);
    template <typename First, typename... Rest>
    std::string GetText(const std::string& id, const First& first, const Rest&... rest) {
        return GetText(id, std::vector<std::string>{ToText(first), ToText(rest)...});
    }

    // The text form of a parameter: numbers in their shortest exact form, booleans as True/False.
    static std::string ToText(const std::string& value) { return value; }
    static std::string ToText(std::string_view value) { return std::string(value); }
    static std::string ToText(const char* value) { return value; }
    static std::string ToText(bool value) { return value ? "True" : "False"; }
    template <typename Number>
    requires std::integral<Number> || std::floating_point<Number>
    static std::string ToText(Number value) {
        char buffer[64];
        auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
        return std::string(buffer, result.ptr);
    }

private:
    const LocalizeEntry* Find(const std::string& id);

    static inline std::unique_ptr<LocalizeManager> instance_;
    std::unordered_map<std::string, LocalizeEntry> datas_;
    bool initialized_ = false;
    TextLanguage language_ = TextLanguage::English;
    int revision_ = 0;
    bool tried_ = false;
    bool groupLoadedAtTry_ = false;
    TableSource source_;
};

}  // namespace tqv
