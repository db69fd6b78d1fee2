#pragma once
// The table reader's downloads through WebClinetManager, so they share the client's HTTP client.
#include "data/IByteFetcher.h"

namespace tqv {

class WebByteFetcher : public IByteFetcher {
public:
    ByteReadResult Get(const std::string& url, double timeoutSeconds, std::size_t maxBodyBytes) override;
};

}  // namespace tqv
