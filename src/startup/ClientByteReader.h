#pragma once
#include <string>

#include "data/IByteReader.h"

namespace tqv {

// A text asset of a loaded asset group: path is the group's label, fileName the asset's name.
class ClientByteReader : public IByteReader {
public:
    ByteReadResult LoadData(const std::string& path, const std::string& fileName) override;
};

}  // namespace tqv
