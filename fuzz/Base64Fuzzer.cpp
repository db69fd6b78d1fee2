// Base64 text as reply bodies and inline tables carry it: whatever decodes encodes back to text
// that decodes to the same bytes, both decoders agree, and any bytes survive an encode and decode.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "base/Assert.h"
#include "base/Base64.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using tqv::Base64;
    const std::span<const std::uint8_t> bytes(data, size);
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const auto roundTrip = Base64::Decode(Base64::Encode(bytes));
    TQV_ASSERT(roundTrip && std::equal(roundTrip->begin(), roundTrip->end(), bytes.begin(), bytes.end()));
    TQV_ASSERT(Base64::Encode(text) == Base64::Encode(bytes));

    const auto decoded = Base64::Decode(text);
    const auto decodedText = Base64::DecodeText(text);
    TQV_ASSERT(decoded.has_value() == decodedText.has_value());
    if (decoded) {
        TQV_ASSERT(std::string(decoded->begin(), decoded->end()) == *decodedText);
        TQV_ASSERT(Base64::Decode(Base64::Encode(*decoded)) == decoded);
    }
    return 0;
}
