#pragma once
// Which remote asset groups were downloaded: <persistent data>/assets/downloaded.json, written
// atomically as {"groups": ["Download", ...]}.
#include <string>
#include <vector>

namespace platform {

class AssetDownloadRecord {
public:
    // An unreadable record counts as nothing downloaded (logged).
    static bool IsDownloaded(const std::string& label);
    // False (logged) when the record cannot be written.
    static bool MarkDownloaded(const std::vector<std::string>& labels);
};

}  // namespace platform
