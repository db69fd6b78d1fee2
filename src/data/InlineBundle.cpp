/*
 * Turns a list of named tables into JSON text and back. Both directions use the same two keys, and
 * reading is all or nothing: one bad entry fails the whole bundle.
 */
#include "data/InlineBundle.h"

#include <nlohmann/json.hpp>

#include "base/Base64.h"

namespace tqv {

std::string InlineBundle::ToJson(const std::vector<TableBytes>& tables) {
    // Starts as an explicit array so that no tables gives "[]", which FromJson reads back as an
    // empty list; a null would be refused.
    nlohmann::json list = nlohmann::json::array();
    for (const TableBytes& table : tables) {
        // Table bytes need not be valid UTF-8, which JSON text requires, hence the base64.
        list.push_back({{"Item1", table.name}, {"Item2", Base64::Encode(table.bytes)}});
    }
    return list.dump();
}

std::optional<std::vector<TableBytes>> InlineBundle::FromJson(const std::string& json, std::string& error) {
    // With exceptions turned off, malformed text comes back as a discarded value, tested below.
    const nlohmann::json list = nlohmann::json::parse(json, nullptr, false);
    if (list.is_discarded() || !list.is_array()) {
        error = "the inline bundle is not a JSON list";
        return std::nullopt;
    }
    std::vector<TableBytes> tables;
    for (const nlohmann::json& pair : list) {
        const auto name = pair.find("Item1");
        const auto bytes = pair.find("Item2");
        // For an entry that is no object, find gives end(), and the test stops before either
        // iterator is dereferenced.
        if (!pair.is_object() || name == pair.end() || !name->is_string() || bytes == pair.end() ||
            !bytes->is_string()) {
            error = "an inline bundle entry is not a (name, bytes) pair";
            return std::nullopt;
        }
        auto decoded = Base64::DecodeText(bytes->get_ref<const std::string&>());
        if (!decoded) {
            error = "the bytes of " + name->get<std::string>() + " in the inline bundle are not base64";
            return std::nullopt;
        }
        tables.push_back({name->get<std::string>(), std::move(*decoded)});
    }
    return tables;
}

}  // namespace tqv
