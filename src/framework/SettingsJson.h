#pragma once
// Small readers for the JSON of settings assets. A missing key keeps the field's default; a value of
// the wrong kind throws, which the asset loader reports as an unreadable asset.
#include <array>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/Math.h"

namespace tqv::settings_json {

template <typename T>
void Read(const nlohmann::json& json, const char* key, T& field) {
    if (auto found = json.find(key); found != json.end())
        field = found->get<T>();
}

inline void Read(const nlohmann::json& json, const char* key, platform::Vector3& field) {
    auto found = json.find(key);
    if (found == json.end())
        return;
    field = {found->at("x").get<float>(), found->at("y").get<float>(), found->value("z", 0.0f)};
}

inline void Read(const nlohmann::json& json, const char* key, platform::Vector2& field) {
    auto found = json.find(key);
    if (found == json.end())
        return;
    field = {found->at("x").get<float>(), found->at("y").get<float>()};
}

inline void Read(const nlohmann::json& json, const char* key, platform::Vector2Int& field) {
    auto found = json.find(key);
    if (found == json.end())
        return;
    field = {found->at("x").get<int>(), found->at("y").get<int>()};
}

// An enumeration written as its member name or its number; names[i] is the name of value i.
template <typename Enum, size_t N>
void ReadEnum(const nlohmann::json& json, const char* key, const std::array<std::string_view, N>& names,
              Enum& field) {
    auto found = json.find(key);
    if (found == json.end())
        return;
    if (found->is_number_integer()) {
        const int value = found->get<int>();
        if (value < 0 || value >= static_cast<int>(N))
            throw std::out_of_range(std::string(key) + ": no member " + std::to_string(value));
        field = static_cast<Enum>(value);
        return;
    }
    const std::string name = found->get<std::string>();
    for (size_t i = 0; i < N; ++i) {
        if (names[i] != name)
            continue;
        field = static_cast<Enum>(i);
        return;
    }
    throw std::out_of_range(std::string(key) + ": no member " + name);
}

}  // namespace tqv::settings_json
