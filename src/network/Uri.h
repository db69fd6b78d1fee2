#pragma once
// An absolute address ("http://host:port/path?query") and the resolution of a relative reference
// against it (RFC 3986, section 5.2): the request of a packet goes to the server's base address
// with the packet's name resolved against it.
#include <optional>
#include <string>
#include <string_view>

namespace tqv {

class Uri {
public:
    // None unless the text is scheme "://" authority, then an optional path, query and fragment,
    // without white space or control characters.
    static std::optional<Uri> Parse(std::string_view text);

    // The target of a relative reference made of a path only (no scheme, authority, query or
    // fragment), such as "Login": a base with an empty path or a path ending in "/" gives that
    // path followed by the reference; otherwise the reference replaces the last path segment.
    // Dot segments are removed; the base's query and fragment are not kept.
    Uri Resolve(std::string_view relativePath) const;

    const std::string& Scheme() const { return scheme_; }
    const std::string& Authority() const { return authority_; }
    const std::string& Path() const { return path_; }
    std::string ToString() const;

private:
    std::string scheme_;
    std::string authority_;
    std::string path_;
    std::optional<std::string> query_;
    std::optional<std::string> fragment_;
};

}  // namespace tqv
