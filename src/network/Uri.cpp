#include "network/Uri.h"

#include <algorithm>
#include <cctype>

namespace tqv {
namespace {

bool IsSchemeText(std::string_view scheme) {
    if (scheme.empty() || !std::isalpha(static_cast<unsigned char>(scheme.front())))
        return false;
    return std::all_of(scheme.begin(), scheme.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
    });
}

bool HasSpaceOrControl(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte <= 0x20 || byte == 0x7F;
    });
}

// Section 5.2.4: "." and ".." segments are taken out of the path.
std::string RemoveDotSegments(std::string_view input) {
    std::string output;
    while (!input.empty()) {
        if (input.starts_with("../")) {
            input.remove_prefix(3);
        } else if (input.starts_with("./")) {
            input.remove_prefix(2);
        } else if (input.starts_with("/./")) {
            input.remove_prefix(2);
        } else if (input == "/.") {
            input = "/";
        } else if (input.starts_with("/../") || input == "/..") {
            input = input.size() == 3 ? std::string_view("/") : input.substr(3);
            const auto lastSlash = output.rfind('/');
            output.erase(lastSlash == std::string::npos ? 0 : lastSlash);
        } else if (input == "." || input == "..") {
            input = {};
        } else {
            const auto segmentEnd = input.find('/', 1);
            const auto length = segmentEnd == std::string_view::npos ? input.size() : segmentEnd;
            output.append(input.substr(0, length));
            input.remove_prefix(length);
        }
    }
    return output;
}

}  // namespace

std::optional<Uri> Uri::Parse(std::string_view text) {
    if (HasSpaceOrControl(text))
        return std::nullopt;
    const auto schemeEnd = text.find("://");
    if (schemeEnd == std::string_view::npos || !IsSchemeText(text.substr(0, schemeEnd)))
        return std::nullopt;
    Uri uri;
    uri.scheme_ = std::string(text.substr(0, schemeEnd));
    text.remove_prefix(schemeEnd + 3);

    const auto authorityEnd = std::min(text.find_first_of("/?#"), text.size());
    if (authorityEnd == 0)
        return std::nullopt;
    uri.authority_ = std::string(text.substr(0, authorityEnd));
    text.remove_prefix(authorityEnd);

    if (const auto hash = text.find('#'); hash != std::string_view::npos) {
        uri.fragment_ = std::string(text.substr(hash + 1));
        text = text.substr(0, hash);
    }
    if (const auto question = text.find('?'); question != std::string_view::npos) {
        uri.query_ = std::string(text.substr(question + 1));
        text = text.substr(0, question);
    }
    uri.path_ = std::string(text);
    return uri;
}

Uri Uri::Resolve(std::string_view relativePath) const {
    Uri target;
    target.scheme_ = scheme_;
    target.authority_ = authority_;
    if (relativePath.starts_with('/')) {
        target.path_ = RemoveDotSegments(relativePath);
        return target;
    }
    // Section 5.2.3: a base with an authority and an empty path merges as "/".
    std::string merged = path_.empty() ? std::string("/") : path_.substr(0, path_.rfind('/') + 1);
    merged.append(relativePath);
    target.path_ = RemoveDotSegments(merged);
    return target;
}

std::string Uri::ToString() const {
    std::string text = scheme_ + "://" + authority_ + path_;
    if (query_)
        text += "?" + *query_;
    if (fragment_)
        text += "#" + *fragment_;
    return text;
}

}  // namespace tqv
