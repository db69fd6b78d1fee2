#pragma once
// Visits every field of a packet or record: a packet's base fields first, then its own, each in
// declaration order.
#include <type_traits>

#include "packets/ReplyPacket.h"
#include "packets/RequestPacket.h"

namespace tqv {

template <class T>
concept RequestPacketClass = std::is_base_of_v<RequestPacket, T> && !std::is_same_v<T, RequestPacket>;

template <class T>
concept ReplyPacketClass = std::is_base_of_v<ReplyPacket, T> && !std::is_same_v<T, ReplyPacket>;

// Self is T or const T.
template <class T, class Self, class Visitor>
void VisitAllFields(Self& self, Visitor& visit) {
    static_assert(std::is_same_v<std::remove_const_t<Self>, T>);
    constexpr bool kConst = std::is_const_v<Self>;
    if constexpr (RequestPacketClass<T>) {
        using Base = std::conditional_t<kConst, const RequestPacket, RequestPacket>;
        RequestPacket::VisitFields(static_cast<Base&>(self), visit);
    } else if constexpr (ReplyPacketClass<T>) {
        using Base = std::conditional_t<kConst, const ReplyPacket, ReplyPacket>;
        ReplyPacket::VisitFields(static_cast<Base&>(self), visit);
    }
    T::VisitFields(self, visit);
}

}  // namespace tqv
