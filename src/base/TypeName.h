#pragma once
// The unqualified class name of T ("UIManager" for tqv::UIManager), as the game names templates,
// screens and pooled objects after their class.
#include <string>
#include <string_view>

namespace tqv {

template <typename T>
constexpr std::string_view QualifiedTypeName() {
    std::string_view name = __PRETTY_FUNCTION__;
    const auto start = name.find("T = ") + 4;
    const auto end = name.find_first_of(";]", start);
    return name.substr(start, end - start);
}

template <typename T>
std::string TypeName() {
    std::string_view name = QualifiedTypeName<T>();
    if (auto colon = name.rfind("::"); colon != std::string_view::npos)
        name.remove_prefix(colon + 2);
    return std::string(name);
}

}  // namespace tqv
