#pragma once
#include <string>
#include <vector>

#include "data/IByteReader.h"
#include "data/TableDocument.h"
#include "data/TableFormatError.h"

namespace tqv {

class TableLoader {
public:
    // Reads one table through the reader; bytes receives the document as read. Throws
    // TableFormatError naming the table and the reason.
    template <typename Record>
    static std::vector<Record> Load(IByteReader& reader, const std::string& path, const std::string& fileName,
                                    std::string& bytes) {
        ByteReadResult read = reader.LoadData(path, fileName);
        if (!read.ok) {
            throw TableFormatError(fileName + ": " + read.error);
        }
        bytes = std::move(read.bytes);
        try {
            return TableDocument::Read<Record>(bytes);
        } catch (const TableFormatError& error) {
            throw TableFormatError(fileName + ": " + error.what());
        }
    }
};

}  // namespace tqv
