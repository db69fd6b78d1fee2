#pragma once
// Answers downloads from a table of addresses and records every address asked for. It refuses a
// body over the limit unless told to hand it over anyway, as a careless fetcher would.
#include <map>
#include <string>
#include <vector>

#include "data/IByteFetcher.h"

namespace tqv::test {

class FakeByteFetcher : public IByteFetcher {
public:
    ByteReadResult Get(const std::string& url, double, std::size_t maxBodyBytes) override {
        requested.push_back("GET " + url);
        const auto found = bodies.find(url);
        if (found == bodies.end())
            return ByteReadResult::Failed("status 404");
        if (honoursLimit && found->second.size() > maxBodyBytes)
            return ByteReadResult::Failed("the body is over the limit of " + std::to_string(maxBodyBytes) +
                                          " bytes");
        return ByteReadResult::Found(found->second);
    }

    std::map<std::string, std::string> bodies;
    std::vector<std::string> requested;
    bool honoursLimit = true;
};

}  // namespace tqv::test
