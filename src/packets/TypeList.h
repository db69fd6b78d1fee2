#pragma once
// A compile-time list of types, walked with ForEachType(list, []<class T>() { ... }).
#include <cstddef>

namespace tqv {

template <class... Types>
struct TypeList {
    static constexpr std::size_t Size = sizeof...(Types);
};

template <class... Types, class Action>
void ForEachType(TypeList<Types...>, Action&& action) {
    (action.template operator()<Types>(), ...);
}

}  // namespace tqv
