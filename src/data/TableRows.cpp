/*
 * Holds the one definition of LoadTableRows, which forwards to TableLoader::Load, and instantiates
 * it for each entry of TQV_DATA_TABLES so that other files can link to it.
 */
#include "data/TableRows.h"

#include "data/TableList.h"
#include "data/TableLoader.h"

namespace tqv {

template <typename T>
std::vector<T> LoadTableRows(IByteReader& reader, const std::string& path, const std::string& fileName,
                             std::string& bytes) {
    return TableLoader::Load<T>(reader, path, fileName, bytes);
}

// An entry contributes just its manager's Row type. Two entries may not share one, since an
// explicit instantiation may appear once in a program.
#define TQV_TABLE_ROWS(Manager, Accessor, member)                                                    \
    template std::vector<Manager::Row> LoadTableRows<Manager::Row>(IByteReader&, const std::string&, \
                                                                   const std::string&, std::string&);
TQV_DATA_TABLES(TQV_TABLE_ROWS)
#undef TQV_TABLE_ROWS

}  // namespace tqv
