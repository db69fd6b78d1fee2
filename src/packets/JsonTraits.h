#pragma once
// The value kinds that packets and records are made of, as the JSON writer and reader tell them apart.
#include <map>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "data/EnumInfo.h"

namespace tqv::json_detail {

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
struct IsPair : std::false_type {};
template <class A, class B>
struct IsPair<std::pair<A, B>> : std::true_type {};

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

// A dictionary keyed by an enumeration, written as an object keyed by the member names.
template <class T>
struct IsEnumMap : std::false_type {};
template <DeclaredEnum K, class V>
struct IsEnumMap<std::map<K, V>> : std::true_type {};

template <class T>
concept Integer = std::is_integral_v<T> && !std::is_same_v<T, bool>;

}  // namespace tqv::json_detail
