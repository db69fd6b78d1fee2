#pragma once
// Which reply class answers each request class: the request's name followed by "Result" in the
// matching reply family, except for the few requests without a reply class of their own, which
// get the reply of the request they stand closest to.
#include "packets/PacketTypeInfo.h"

namespace tqv::server {

class ReplyPairing {
public:
    // Null for anything that is not a request class of the catalogue.
    static const PacketTypeInfo* ReplyOf(const PacketTypeInfo& request);
};

}  // namespace tqv::server
