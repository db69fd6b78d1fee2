// A reply frame as the client receives it: the frame is read, its class looked up and its body
// decoded. Whatever decodes must write back to a frame that decodes to the same packet.
#include <cstddef>
#include <cstdint>
#include <span>

#include "base/Assert.h"
#include "packets/PacketDeserializer.h"
#include "packets/PacketSerializer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tqv;
    const auto decoded = PacketDeserializer::DeserializeReply(std::span(data, size));
    if (!decoded.Ok()) {
        return 0;
    }
    const Bytes written = PacketSerializer::Serialize(*decoded.value);
    const auto reread = PacketDeserializer::DeserializeReply(written);
    TQV_ASSERT(reread.Ok());
    TQV_ASSERT(reread.value->ClassName() == decoded.value->ClassName());
    TQV_ASSERT(PacketSerializer::Serialize(*reread.value) == written);
    return 0;
}
