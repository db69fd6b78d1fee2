#include "data/FieldKind.h"

namespace tqv {

namespace {

bool IsXmlSpaceOnly(const char* text) {
    for (; *text != '\0'; ++text) {
        if (*text != ' ' && *text != '\t' && *text != '\r' && *text != '\n') {
            return false;
        }
    }
    return true;
}

// Spaces alone before the end tag stay a node only when nothing came before them; embedded text
// is no child node, so the parser keeps them after it (past a comment) and they are dropped here.
bool IsSpaceAfterEmbeddedText(const pugi::xml_node& element, const pugi::xml_node& child) {
    return *element.value() != '\0' && child == element.first_child() && !child.next_sibling() &&
           child.type() == pugi::node_pcdata && IsXmlSpaceOnly(child.value());
}

}  // namespace

std::string XmlText::Of(const pugi::xml_node& element, int depth) {
    std::string text = element.value();
    for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
        const pugi::xml_node_type type = child.type();
        if (type == pugi::node_pcdata || type == pugi::node_cdata) {
            if (!IsSpaceAfterEmbeddedText(element, child)) {
                text += child.value();
            }
        } else {
            NestingBound::Check(child, depth + 1);
        }
    }
    return text;
}

const char* XmlText::TextWithChildren(const pugi::xml_node& element, const pugi::xml_node& first, int depth,
                                      std::string& joined) {
    const char* embedded = element.value();
    const pugi::xml_node_type type = first.type();
    if (*embedded == '\0' && (type == pugi::node_pcdata || type == pugi::node_cdata) &&
        !first.next_sibling()) {
        return first.value();
    }
    joined = Of(element, depth);
    return joined.c_str();
}

void XmlText::AppendEscaped(std::string& out, std::string_view text) {
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '\r':
                out += "&#xD;";
                break;
            default:
                out += c;
        }
    }
}

void ThrowBadValue(const char* text, std::string_view kindName) {
    throw TableFormatError("'" + std::string(text) + "' is not a valid " + std::string(kindName));
}

}  // namespace tqv
