#pragma once
#include <string>
#include <string_view>

namespace tqv {

class Md5 {
public:
    // The digest of the bytes as 32 lowercase hexadecimal digits, in digest byte order;
    // empty only if the crypto library refuses MD5.
    static std::string Hex(std::string_view bytes);
};

}  // namespace tqv
