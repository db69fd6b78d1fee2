#include "data/NestingBound.h"

#include <string>

#include "data/TableFormatError.h"

namespace tqv {

void NestingBound::Check(const pugi::xml_node& node, int depth) {
    // Walked without recursion: down to the first child, else on to the next sibling, else back
    // up until a sibling follows.
    pugi::xml_node current = node;
    while (true) {
        if (depth > kMaxDepth && current.type() == pugi::node_element) {
            throw TableFormatError("elements nested deeper than " + std::to_string(kMaxDepth) + " levels");
        }
        if (const pugi::xml_node child = current.first_child()) {
            current = child;
            ++depth;
            continue;
        }
        while (current != node && !current.next_sibling()) {
            current = current.parent();
            --depth;
        }
        if (current == node) {
            return;
        }
        current = current.next_sibling();
    }
}

}  // namespace tqv
