#pragma once
// Reading and writing the table document: the array of one record class as a standard XML object
// serializer writes it.
//
//   <ArrayOfMobPoolData xmlns:xsi="..." xmlns:xsd="...">
//     <MobPoolData><Id>1</Id><PoolId>3</PoolId></MobPoolData>
//   </ArrayOfMobPoolData>
//
// Rows are the root's children named after the record, in order. Inside a row, child elements
// may come in any order; unknown ones are ignored and missing ones keep the member's default.
// Documents are untrusted: size and nesting are bounded, DTDs are refused and pugixml expands
// only the predefined entities and character references; nothing is ever fetched.
#include <pugixml.hpp>

#include <algorithm>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/FieldKind.h"
#include "data/TableFormatError.h"

namespace tqv {

class TableDocument {
public:
    static constexpr std::size_t kMaxBytes = 16u * 1024u * 1024u;
    static constexpr int kMaxDepth = 32;

    // The rows of the document; throws TableFormatError naming the reason (the caller adds the table).
    template <typename Record>
    static std::vector<Record> Read(std::string_view bytes);

    template <typename Record>
    static std::string Write(std::span<const Record> rows);
    template <typename Record>
    static std::string Write(const std::vector<Record>& rows) {
        return Write(std::span<const Record>(rows));
    }

    static std::string RootName(std::string_view recordName) { return "ArrayOf" + std::string(recordName); }

private:
    template <typename Record>
    struct FieldSlot {
        std::string_view name;
        void (*read)(Record&, const pugi::xml_node&);
    };

    // Parses and checks the document; root is its ArrayOf element.
    static void Open(pugi::xml_document& document, std::string_view bytes, std::string_view recordName,
                     pugi::xml_node& root);

    template <typename Record>
    static const std::vector<FieldSlot<Record>>& SlotsByName();

    template <typename Record>
    static void ReadRow(const pugi::xml_node& rowElement, Record& row);

    static void AppendOpen(std::string& out, int indent, std::string_view name);
    static void AppendClose(std::string& out, int indent, std::string_view name);
    static void AppendEmpty(std::string& out, int indent, std::string_view name);

    template <typename Value>
    static void AppendField(std::string& out, std::string_view name, const Value& value);
};

template <typename Record>
const std::vector<TableDocument::FieldSlot<Record>>& TableDocument::SlotsByName() {
    static const std::vector<FieldSlot<Record>> slots = [] {
        std::vector<FieldSlot<Record>> table;
        Record::VisitFields([&]<auto Member>(std::string_view name) {
            table.push_back({name, [](Record& row, const pugi::xml_node& element) {
                                 using Value = std::remove_reference_t<decltype(row.*Member)>;
                                 FieldKind<Value>::Read(element, row.*Member);
                             }});
        });
        std::sort(table.begin(), table.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
        return table;
    }();
    return slots;
}

template <typename Record>
void TableDocument::ReadRow(const pugi::xml_node& rowElement, Record& row) {
    const auto& slots = SlotsByName<Record>();
    for (const pugi::xml_node& element : rowElement.children()) {
        if (element.type() != pugi::node_element) {
            continue;
        }
        const std::string_view name = element.name();
        const auto slot = std::lower_bound(slots.begin(), slots.end(), name,
                                           [](const auto& s, std::string_view n) { return s.name < n; });
        if (slot == slots.end() || slot->name != name) {
            continue;
        }
        try {
            slot->read(row, element);
        } catch (const TableFormatError& error) {
            throw TableFormatError("element <" + std::string(name) + ">: " + error.what());
        }
    }
}

template <typename Record>
std::vector<Record> TableDocument::Read(std::string_view bytes) {
    pugi::xml_document document;
    pugi::xml_node root;
    Open(document, bytes, Record::RecordName, root);
    std::vector<Record> rows;
    for (const pugi::xml_node& rowElement : root.children()) {
        if (rowElement.type() != pugi::node_element || Record::RecordName != rowElement.name()) {
            continue;
        }
        try {
            ReadRow(rowElement, rows.emplace_back());
        } catch (const TableFormatError& error) {
            throw TableFormatError("row " + std::to_string(rows.size()) + ", " + error.what());
        }
    }
    return rows;
}

template <typename Value>
void TableDocument::AppendField(std::string& out, std::string_view name, const Value& value) {
    constexpr int kFieldIndent = 4;
    if constexpr (kIsArrayField<Value>) {
        if (value.empty()) {
            AppendEmpty(out, kFieldIndent, name);
            return;
        }
        using Item = typename Value::value_type;
        AppendOpen(out, kFieldIndent, name);
        out += '\n';
        for (const auto& item : value) {
            AppendOpen(out, kFieldIndent + 2, FieldKind<Item>::kItemName);
            FieldKind<Item>::Write(out, item);
            AppendClose(out, 0, FieldKind<Item>::kItemName);
        }
        AppendClose(out, kFieldIndent, name);
    } else if constexpr (std::is_same_v<Value, std::string>) {
        if (value.empty()) {
            AppendEmpty(out, kFieldIndent, name);
            return;
        }
        AppendOpen(out, kFieldIndent, name);
        FieldKind<Value>::Write(out, value);
        AppendClose(out, 0, name);
    } else {
        AppendOpen(out, kFieldIndent, name);
        FieldKind<Value>::Write(out, value);
        AppendClose(out, 0, name);
    }
}

template <typename Record>
std::string TableDocument::Write(std::span<const Record> rows) {
    const std::string rootName = RootName(Record::RecordName);
    std::string out = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<" + rootName +
                      " xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\""
                      " xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n";
    for (const Record& row : rows) {
        AppendOpen(out, 2, Record::RecordName);
        out += '\n';
        Record::VisitFields([&]<auto Member>(std::string_view name) { AppendField(out, name, row.*Member); });
        AppendClose(out, 2, Record::RecordName);
    }
    out += "</" + rootName + ">\n";
    return out;
}

}  // namespace tqv
