#pragma once
#include <string>

#include "data/IByteReader.h"

namespace tqv {

// Plain documents in a folder: <path>/<record class name>.xml, not scrambled.
class ClientDataByteReader : public IByteReader {
public:
    ByteReadResult LoadData(const std::string& path, const std::string& fileName) override;
};

}  // namespace tqv
