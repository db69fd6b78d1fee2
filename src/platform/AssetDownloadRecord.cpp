/*
 * Keeps the downloaded group labels in a JSON file that is read again on every query, with no copy
 * held in memory. Marking reads the list, merges in the new labels and writes the result to a
 * temporary sibling that is then renamed over the record. A reader therefore finds the previous
 * list or the new one, not a half-written file.
 */
#include "platform/AssetDownloadRecord.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/EngineLog.h"
#include "platform/Paths.h"

namespace platform {
namespace {

std::filesystem::path RecordPath() {
    return Paths::PersistentDataPath() / "assets" / "downloaded.json";
}

std::vector<std::string> ReadLabels() {
    std::filesystem::path path = RecordPath();
    std::error_code error;
    // A missing file is the normal state before the first download, so it gives an empty list
    // without a logged error.
    if (!std::filesystem::exists(path, error))
        return {};
    std::ifstream in(path, std::ios::binary);
    std::ostringstream buffer;
    buffer << in.rdbuf();
    // The last argument turns parse exceptions off; broken text becomes a discarded value, which
    // fails the is_object test below.
    nlohmann::json document = nlohmann::json::parse(buffer.str(), nullptr, false);
    std::vector<std::string> labels;
    if (!document.is_object() || !document.contains("groups") || !document["groups"].is_array()) {
        EngineLog::Error("Assets: unreadable download record '" + path.string() + "'");
        return labels;
    }
    for (const auto& label : document["groups"])
        if (label.is_string())
            labels.push_back(label.get<std::string>());
    return labels;
}

}  // namespace

bool AssetDownloadRecord::IsDownloaded(const std::string& label) {
    std::vector<std::string> labels = ReadLabels();
    return std::find(labels.begin(), labels.end(), label) != labels.end();
}

bool AssetDownloadRecord::MarkDownloaded(const std::vector<std::string>& labels) {
    std::vector<std::string> recorded = ReadLabels();
    // The search runs over the growing list, so repeats inside labels are dropped too: recorded
    // {A} with labels {B, B, A} becomes {A, B}.
    for (const auto& label : labels)
        if (std::find(recorded.begin(), recorded.end(), label) == recorded.end())
            recorded.push_back(label);

    std::filesystem::path path = RecordPath();
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    {
        // The enclosing block closes the stream before the rename below moves the file.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << nlohmann::json{{"groups", recorded}}.dump();
        // Flushing pushes the buffered bytes out now, so a failed open or write shows here, before
        // the old record is replaced.
        if (!out.flush()) {
            EngineLog::Error("Assets: cannot write the download record '" + temporary.string() + "'");
            return false;
        }
    }
    std::filesystem::rename(temporary, path, error);
    if (error) {
        EngineLog::Error("Assets: cannot write the download record '" + path.string() +
                         "': " + error.message());
        return false;
    }
    return true;
}

}  // namespace platform
