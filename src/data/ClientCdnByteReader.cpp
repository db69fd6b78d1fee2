#include "data/ClientCdnByteReader.h"

#include <filesystem>

#include "data/CdnByteReader.h"
#include "data/TableFiles.h"
#include "framework/WebClinetManager.h"

namespace tqv {

ClientCdnByteReader::ClientCdnByteReader(std::string dataVersion, std::string contentBase, std::uint8_t key,
                                         double timeoutSeconds)
    : dataVersion_(std::move(dataVersion)),
      contentBase_(std::move(contentBase)),
      key_(key),
      timeoutSeconds_(timeoutSeconds) {
    if (!contentBase_.empty() && contentBase_.back() != '/') {
        contentBase_ += '/';
    }
}

std::string ClientCdnByteReader::DocumentUrl(const std::string& md5Name) const {
    return contentBase_ + "Data/" + dataVersion_ + "/" + md5Name;
}

ByteReadResult ClientCdnByteReader::LoadData(const std::string& path, const std::string& fileName) {
    const std::string name = CdnByteReader::GetMd5Hash(fileName);
    const std::filesystem::path file = std::filesystem::path(path) / name;
    std::error_code error;
    if (!dataVersion_.empty() || !std::filesystem::exists(file, error)) {
        if (std::string failure = Download(DocumentUrl(name), file.string()); !failure.empty()) {
            return ByteReadResult::Failed(failure);
        }
    }
    ByteReadResult read = TableFiles::ReadWhole(file);
    if (read.ok) {
        Read(read.bytes);
    }
    return read;
}

std::string ClientCdnByteReader::Download(const std::string& url, const std::string& target) const {
    const platform::HttpResponse response = WebClinetManager::Instance().SendGetRequest(url, timeoutSeconds_);
    if (!response.Ok()) {
        const std::string reason =
            response.status != 0 ? "status " + std::to_string(response.status) : response.errorText;
        return "download of " + url + " failed: " + (reason.empty() ? "no response" : reason);
    }
    return TableFiles::WriteReplacing(target, response.body);
}

}  // namespace tqv
