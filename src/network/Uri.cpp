/*
 * Parses and resolves addresses through libcurl's URL handles. Parse and Resolve each load a new
 * handle, which its unique_ptr cleans up on every return path, and hand it to Read, which copies
 * the parts out into a Uri. A refusal by libcurl comes back as nullopt.
 */
#include "network/Uri.h"

#include <curl/curl.h>

#include <memory>

namespace tqv {
namespace {

using UrlHandle = std::unique_ptr<CURLU, decltype(&curl_url_cleanup)>;

UrlHandle NewUrl() {
    return UrlHandle(curl_url(), curl_url_cleanup);
}

// The part as written; none when the address has none.
std::optional<std::string> Part(CURLU* url, CURLUPart which) {
    char* text = nullptr;
    if (curl_url_get(url, which, &text, 0) != CURLUE_OK)
        return std::nullopt;
    // On success libcurl allocates the text for the caller, so it is copied first and then
    // released with curl_free.
    std::string part(text);
    curl_free(text);
    return part;
}

// libcurl also takes "http:/host" and "http:///host"; an address here names its authority after
// exactly two slashes.
bool HasAuthorityAfterTwoSlashes(std::string_view text) {
    const auto separator = text.find("://");
    return separator != std::string_view::npos && separator + 3 < text.size() && text[separator + 3] != '/';
}

}  // namespace

std::optional<Uri> Uri::Parse(std::string_view text) {
    if (!HasAuthorityAfterTwoSlashes(text))
        return std::nullopt;
    UrlHandle url = NewUrl();
    // A string_view need not end in a NUL, which libcurl's C string needs, hence the copy.
    if (!url || curl_url_set(url.get(), CURLUPART_URL, std::string(text).c_str(), 0) != CURLUE_OK)
        return std::nullopt;
    return Read(url.get());
}

std::optional<Uri> Uri::Resolve(std::string_view relativePath) const {
    UrlHandle url = NewUrl();
    if (!url || curl_url_set(url.get(), CURLUPART_URL, text_.c_str(), 0) != CURLUE_OK)
        return std::nullopt;
    // Set on a handle that holds an address, a relative reference resolves against it.
    if (curl_url_set(url.get(), CURLUPART_URL, std::string(relativePath).c_str(), 0) != CURLUE_OK)
        return std::nullopt;
    return Read(url.get());
}

std::optional<Uri> Uri::Read(CURLU* url) {
    auto text = Part(url, CURLUPART_URL);
    auto scheme = Part(url, CURLUPART_SCHEME);
    auto host = Part(url, CURLUPART_HOST);
    auto path = Part(url, CURLUPART_PATH);
    if (!text || !scheme || !host || !path)
        return std::nullopt;
    Uri uri;
    uri.text_ = std::move(*text);
    uri.scheme_ = std::move(*scheme);
    uri.path_ = std::move(*path);
    if (auto user = Part(url, CURLUPART_USER)) {
        uri.authority_ = *user;
        if (auto password = Part(url, CURLUPART_PASSWORD))
            uri.authority_ += ":" + *password;
        uri.authority_ += "@";
    }
    uri.authority_ += *host;
    if (auto port = Part(url, CURLUPART_PORT))
        uri.authority_ += ":" + *port;
    return uri;
}

}  // namespace tqv
