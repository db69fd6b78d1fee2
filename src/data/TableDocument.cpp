/*
 * Handles the parts of table documents that do not depend on the record class: checking and
 * parsing the bytes, counting children and writing tags. Open goes from size to syntax to
 * top-level nodes to root name, so bytes over the limit never reach the parser.
 */
#include "data/TableDocument.h"

namespace tqv {
pugi::xml_node TableDocument::Open(pugi::xml_document& document, std::string_view bytes,
                                   std::string_view recordName) {
    // A document of exactly 16777216 bytes (16 * 1024 * 1024) still passes.
    if (bytes.size() > kMaxBytes) {
        throw TableFormatError("document of " + std::to_string(bytes.size()) +
                               " bytes is over the limit of " + std::to_string(kMaxBytes) + " bytes");
    }
    // parse_doctype keeps a DOCTYPE as a node so that it can be refused; pugixml never expands it.
    // Field text is embedded in its element, a node less per field to build and to walk.
    const unsigned options =
        pugi::parse_default | pugi::parse_doctype | pugi::parse_ws_pcdata_single | pugi::parse_embed_pcdata;
    // load_buffer parses its own copy, so bytes stays untouched. The node returned at the end is a
    // handle into document, which the caller must keep alive.
    const pugi::xml_parse_result parsed = document.load_buffer(bytes.data(), bytes.size(), options);
    if (!parsed) {
        throw TableFormatError(std::string("not well-formed XML: ") + parsed.description() + " at byte " +
                               std::to_string(parsed.offset));
    }
    const pugi::xml_node root = document.document_element();
    for (pugi::xml_node node = document.first_child(); node; node = node.next_sibling()) {
        if (node.type() == pugi::node_doctype) {
            throw TableFormatError("document type declarations are not accepted");
        }
        // The root is left out because Read walks it; a further top-level element stands at the
        // same level, depth 1.
        if (node != root) {
            NestingBound::Check(node, 1);
        }
    }
    const std::string expected = RootName(recordName);
    if (expected != root.name()) {
        throw TableFormatError("root element <" + std::string(root.name()) + "> is not <" + expected + ">");
    }
    return root;
}

// Three rows and one unknown element give 4; Read uses the count only to reserve space.
std::size_t TableDocument::CountChildren(const pugi::xml_node& element) {
    std::size_t count = 0;
    for (pugi::xml_node child = element.first_child(); child.type() != pugi::node_null;
         child = child.next_sibling()) {
        ++count;
    }
    return count;
}

// Adds no line break, so that a value can follow directly; AppendClose ends the line and gets
// indent 0 in that case.
void TableDocument::AppendOpen(std::string& out, int indent, std::string_view name) {
    out.append(static_cast<std::size_t>(indent), ' ');
    out += '<';
    out += name;
    out += '>';
}

void TableDocument::AppendClose(std::string& out, int indent, std::string_view name) {
    out.append(static_cast<std::size_t>(indent), ' ');
    out += "</";
    out += name;
    out += ">\n";
}

void TableDocument::AppendEmpty(std::string& out, int indent, std::string_view name) {
    out.append(static_cast<std::size_t>(indent), ' ');
    out += '<';
    out += name;
    out += " />\n";
}

}  // namespace tqv
