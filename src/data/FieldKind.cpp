#include "data/FieldKind.h"

namespace tqv {

std::string XmlText::Of(const pugi::xml_node& element, int depth) {
    std::string text;
    for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
        const pugi::xml_node_type type = child.type();
        if (type == pugi::node_pcdata || type == pugi::node_cdata) {
            text += child.value();
        } else {
            NestingBound::Check(child, depth + 1);
        }
    }
    return text;
}

std::string_view XmlText::View(const pugi::xml_node& element, int depth, std::string& joined) {
    const pugi::xml_node first = element.first_child();
    if (!first) {
        return {};
    }
    const pugi::xml_node_type type = first.type();
    if ((type == pugi::node_pcdata || type == pugi::node_cdata) && !first.next_sibling()) {
        return first.value();
    }
    joined = Of(element, depth);
    return joined;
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

void ThrowBadValue(std::string_view text, std::string_view kindName) {
    throw TableFormatError("'" + std::string(text) + "' is not a valid " + std::string(kindName));
}

}  // namespace tqv
