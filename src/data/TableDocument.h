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
// A record that declares AfterRead(Record&) beside it has that called on each row once read.
// Documents are untrusted: size and nesting are bounded, DTDs are refused and pugixml expands
// only the predefined entities and character references; nothing is ever fetched. Reading walks
// the parsed document once: rows and fields are bound as they are met and every skipped subtree
// is held to the nesting bound.
#include <pugixml.hpp>

#include <algorithm>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/FieldKind.h"
#include "data/NestingBound.h"
#include "data/TableFormatError.h"

namespace tqv {

class TableDocument {
public:
    static constexpr std::size_t kMaxBytes = 16u * 1024u * 1024u;
    static constexpr int kMaxDepth = NestingBound::kMaxDepth;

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
    // Depths of the elements the reader binds; the root element is at depth 1.
    static constexpr int kRowDepth = 2;
    static constexpr int kFieldDepth = 3;

    template <typename Record>
    struct FieldSlot {
        std::string_view name;
        void (*read)(Record&, const pugi::xml_node&);
    };

    // The record's fields in declaration order, the order the writer uses, and sorted by name
    // for documents that order them otherwise.
    template <typename Record>
    struct FieldSlots {
        std::vector<FieldSlot<Record>> declared;
        std::vector<std::size_t> byName;

        // The slot of the element called name, trying the one after the last match first.
        const FieldSlot<Record>* Find(const char* name, std::size_t& next) const {
            if (next < declared.size() && XmlText::NameIs(name, declared[next].name)) {
                return &declared[next++];
            }
            return FindByName(name, next);
        }
        const FieldSlot<Record>* FindByName(std::string_view name, std::size_t& next) const;
    };

    // Parses and checks the document; gives its ArrayOf element.
    static pugi::xml_node Open(pugi::xml_document& document, std::string_view bytes,
                               std::string_view recordName);

    // Children of any kind: the rows at most.
    static std::size_t CountChildren(const pugi::xml_node& element);

    template <typename Record>
    static const FieldSlots<Record>& Slots();

    template <typename Record>
    static void ReadRow(const pugi::xml_node& rowElement, Record& row);

    static void AppendOpen(std::string& out, int indent, std::string_view name);
    static void AppendClose(std::string& out, int indent, std::string_view name);
    static void AppendEmpty(std::string& out, int indent, std::string_view name);

    template <typename Value>
    static void AppendField(std::string& out, std::string_view name, const Value& value);
};

template <typename Record>
const TableDocument::FieldSlots<Record>& TableDocument::Slots() {
    static const FieldSlots<Record> slots = [] {
        FieldSlots<Record> table;
        Record::VisitFields([&]<auto Member>(std::string_view name) {
            table.declared.push_back({name, [](Record& row, const pugi::xml_node& element) {
                                          using Value = std::remove_reference_t<decltype(row.*Member)>;
                                          FieldKind<Value>::Read(element, kFieldDepth, row.*Member);
                                      }});
            table.byName.push_back(table.byName.size());
        });
        std::sort(table.byName.begin(), table.byName.end(), [&](std::size_t a, std::size_t b) {
            return table.declared[a].name < table.declared[b].name;
        });
        return table;
    }();
    return slots;
}

template <typename Record>
const TableDocument::FieldSlot<Record>* TableDocument::FieldSlots<Record>::FindByName(
    std::string_view wanted, std::size_t& next) const {
    const auto found =
        std::lower_bound(byName.begin(), byName.end(), wanted,
                         [&](std::size_t slot, std::string_view n) { return declared[slot].name < n; });
    if (found == byName.end() || declared[*found].name != wanted) {
        return nullptr;
    }
    next = *found + 1;
    return &declared[*found];
}

template <typename Record>
void TableDocument::ReadRow(const pugi::xml_node& rowElement, Record& row) {
    const FieldSlots<Record>& slots = Slots<Record>();
    std::size_t next = 0;
    // type() is node_null past the last child, which spares an emptiness check per node.
    for (pugi::xml_node element = rowElement.first_child();; element = element.next_sibling()) {
        const pugi::xml_node_type type = element.type();
        if (type == pugi::node_null) {
            break;
        }
        const FieldSlot<Record>* slot =
            type == pugi::node_element ? slots.Find(element.name(), next) : nullptr;
        if (!slot) {
            NestingBound::Check(element, kFieldDepth);
            continue;
        }
        try {
            slot->read(row, element);
        } catch (const TableFormatError& error) {
            throw TableFormatError("element <" + std::string(slot->name) + ">: " + error.what());
        }
    }
}

template <typename Record>
std::vector<Record> TableDocument::Read(std::string_view bytes) {
    pugi::xml_document document;
    const pugi::xml_node root = Open(document, bytes, Record::RecordName);
    std::vector<Record> rows;
    // Bounded by the rows the bytes could hold ("<Name/>" each), whatever else the root holds.
    rows.reserve(std::min(CountChildren(root), bytes.size() / (Record::RecordName.size() + 3)));
    for (pugi::xml_node rowElement = root.first_child();; rowElement = rowElement.next_sibling()) {
        const pugi::xml_node_type type = rowElement.type();
        if (type == pugi::node_null) {
            break;
        }
        if (type != pugi::node_element || !XmlText::NameIs(rowElement.name(), Record::RecordName)) {
            NestingBound::Check(rowElement, kRowDepth);
            continue;
        }
        Record& row = rows.emplace_back();
        try {
            ReadRow(rowElement, row);
        } catch (const TableFormatError& error) {
            throw TableFormatError("row " + std::to_string(rows.size()) + ", " + error.what());
        }
        if constexpr (requires(Record & read) { AfterRead(read); }) {
            AfterRead(row);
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
