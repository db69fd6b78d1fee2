// A table document as the client downloads it, read as the record its root element names. Rows
// that read must write back to a document that reads to the same rows and writes the same text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/Assert.h"
#include "data/GachaPoolData.h"
#include "data/GearTypeData.h"
#include "data/InitialSettingData.h"
#include "data/MobData.h"
#include "data/SkillLevelData.h"
#include "data/TableDocument.h"

namespace {

template <typename Record>
void ReadAndWriteBack(std::string_view document) {
    using tqv::TableDocument;
    std::string written;
    try {
        written = TableDocument::Write(TableDocument::Read<Record>(document));
    } catch (const tqv::TableFormatError&) {
        return;
    }
    TQV_ASSERT(TableDocument::Write(TableDocument::Read<Record>(written)) == written);
}

bool NamesRoot(std::string_view document, std::string_view recordName) {
    return document.find("<" + tqv::TableDocument::RootName(recordName)) != std::string_view::npos;
}

// Between them these records hold every kind of field: numbers, flags, enumerations, text and
// lists. The last one reads documents of any other root.
template <typename Record, typename... Others>
void ReadAsTheNamedRecord(std::string_view document) {
    if constexpr (sizeof...(Others) == 0) {
        ReadAndWriteBack<Record>(document);
    } else if (NamesRoot(document, Record::RecordName)) {
        ReadAndWriteBack<Record>(document);
    } else {
        ReadAsTheNamedRecord<Others...>(document);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ReadAsTheNamedRecord<tqv::GachaPoolData, tqv::GearTypeData, tqv::MobData, tqv::SkillLevelData,
                         tqv::InitialSettingData>(
        std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
