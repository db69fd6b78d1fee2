#pragma once
// TableLoader::Load for one table of the set. Only declared here: it is compiled once for every
// table (TableRows.cpp), not in every file that sees the tables.
#include <string>
#include <vector>

#include "data/IByteReader.h"

namespace tqv {

template <typename T>
std::vector<T> LoadTableRows(IByteReader& reader, const std::string& path, const std::string& fileName,
                             std::string& bytes);

}  // namespace tqv
