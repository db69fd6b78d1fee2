#pragma once
// The class name of a packet type without its namespace: "Login" for RequestPackets::Login.
#include <string_view>

#include "base/TypeName.h"

namespace tqv {

template <class T>
constexpr std::string_view PacketClassName() {
    const std::string_view name = QualifiedTypeName<T>();
    const auto colon = name.rfind("::");
    return colon == std::string_view::npos ? name : name.substr(colon + 2);
}

}  // namespace tqv
