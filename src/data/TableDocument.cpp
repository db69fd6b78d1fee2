#include "data/TableDocument.h"

namespace tqv {
namespace {

// Depth of the deepest element, walked without recursion.
int DeepestElement(const pugi::xml_node& top, int limit) {
    int depth = 0;
    int deepest = 0;
    pugi::xml_node node = top.first_child();
    while (node) {
        if (node.type() == pugi::node_element) {
            deepest = std::max(deepest, depth + 1);
            if (deepest > limit) {
                return deepest;
            }
        }
        if (node.first_child()) {
            node = node.first_child();
            ++depth;
            continue;
        }
        while (node && !node.next_sibling()) {
            node = node.parent();
            --depth;
            if (node == top) {
                return deepest;
            }
        }
        if (node) {
            node = node.next_sibling();
        }
    }
    return deepest;
}

}  // namespace

void TableDocument::Open(pugi::xml_document& document, std::string_view bytes, std::string_view recordName,
                         pugi::xml_node& root) {
    if (bytes.size() > kMaxBytes) {
        throw TableFormatError("document of " + std::to_string(bytes.size()) +
                               " bytes is over the limit of " + std::to_string(kMaxBytes) + " bytes");
    }
    // parse_doctype keeps a DOCTYPE as a node so that it can be refused; pugixml never expands it.
    const unsigned options = pugi::parse_default | pugi::parse_doctype | pugi::parse_ws_pcdata_single;
    const pugi::xml_parse_result parsed = document.load_buffer(bytes.data(), bytes.size(), options);
    if (!parsed) {
        throw TableFormatError(std::string("not well-formed XML: ") + parsed.description() + " at byte " +
                               std::to_string(parsed.offset));
    }
    for (const pugi::xml_node& node : document.children()) {
        if (node.type() == pugi::node_doctype) {
            throw TableFormatError("document type declarations are not accepted");
        }
    }
    if (DeepestElement(document, kMaxDepth) > kMaxDepth) {
        throw TableFormatError("elements nested deeper than " + std::to_string(kMaxDepth) + " levels");
    }
    root = document.document_element();
    const std::string expected = RootName(recordName);
    if (expected != root.name()) {
        throw TableFormatError("root element <" + std::string(root.name()) + "> is not <" + expected + ">");
    }
}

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
