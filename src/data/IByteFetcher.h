#pragma once
// Where the content-server reader gets a document's bytes from: the client's adapter over its HTTP
// client, or a test's table of addresses.
#include <cstddef>
#include <string>

#include "data/IByteReader.h"

namespace tqv {

class IByteFetcher {
public:
    virtual ~IByteFetcher() = default;
    // The body of a GET of url. A failure's error is the reason alone ("status 404"). A body over
    // maxBodyBytes is refused while it arrives: a failure, with none of its bytes kept.
    virtual ByteReadResult Get(const std::string& url, double timeoutSeconds, std::size_t maxBodyBytes) = 0;
};

}  // namespace tqv
