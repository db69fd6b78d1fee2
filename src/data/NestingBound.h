#pragma once
// The nesting limit of table documents. The reader walks the elements it binds itself; every
// subtree it skips (unknown elements, elements inside a value) is walked here, so each document
// is walked once and no element deeper than the limit goes unnoticed.
#include <pugixml.hpp>

namespace tqv {

class NestingBound {
public:
    static constexpr int kMaxDepth = 32;

    // Throws TableFormatError when an element of the subtree of node, which lies at depth (the
    // root element is at depth 1), is nested deeper than kMaxDepth.
    static void Check(const pugi::xml_node& node, int depth);
};

}  // namespace tqv
