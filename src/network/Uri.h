#pragma once
// An absolute address ("http://host:port/path?query") and the resolution of a relative reference
// against it (RFC 3986, section 5.2): the request of a packet goes to the server's base address
// with the packet's name resolved against it. libcurl's URL API does the parsing and resolving, so
// an address is read exactly as the transport will read it.
#include <optional>
#include <string>
#include <string_view>

struct Curl_URL;

namespace tqv {

class Uri {
public:
    // None unless libcurl takes the text as an absolute address of a scheme it supports, written
    // scheme "://" authority, without white space or control characters.
    static std::optional<Uri> Parse(std::string_view text);

    // The target of a relative reference made of a path only (no scheme, authority, query or
    // fragment), such as "Login": a base with an empty path or a path ending in "/" gives that
    // path followed by the reference; otherwise the reference replaces the last path segment.
    // Dot segments are removed; the base's query and fragment are not kept. None when libcurl
    // refuses the reference (a control character).
    std::optional<Uri> Resolve(std::string_view relativePath) const;

    const std::string& Scheme() const { return scheme_; }
    // [user[:password]@]host[:port], as written.
    const std::string& Authority() const { return authority_; }
    // "/" for an address without a path.
    const std::string& Path() const { return path_; }
    const std::string& ToString() const { return text_; }

private:
    static std::optional<Uri> Read(Curl_URL* url);

    std::string text_;
    std::string scheme_;
    std::string authority_;
    std::string path_;
};

}  // namespace tqv
