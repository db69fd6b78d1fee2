#include "data/FieldKind.h"

namespace tqv {

std::string XmlText::Of(const pugi::xml_node& element) {
    std::string text;
    for (const pugi::xml_node& child : element.children()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
            text += child.value();
        }
    }
    return text;
}

std::string_view XmlText::View(const pugi::xml_node& element, std::string& joined) {
    const pugi::xml_node first = element.first_child();
    if (!first) {
        return {};
    }
    const bool text = first.type() == pugi::node_pcdata || first.type() == pugi::node_cdata;
    if (text && !first.next_sibling()) {
        return first.value();
    }
    joined = Of(element);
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
