/*
 * Holds the packet catalogue, built once from the four family lists and then only read. The static
 * functions of PacketRegistry forward to that single object, so the entries they return stay at
 * the same address until the program ends. A lookup that finds nothing gives null, which callers
 * must test.
 */
#include "packets/PacketRegistry.h"

#include <unordered_map>
#include <vector>

#include "packets/PacketTypeInfos.h"

namespace tqv {
namespace {

template <class Map, class Key>
const PacketTypeInfo* FindIn(const Map& map, const Key& key) {
    const auto found = map.find(key);
    return found != map.end() ? found->second : nullptr;
}

// The maps hold views and pointers into infos_, so a copy of this object would still point into
// the original's list. It is handed out by reference for that reason.
class Catalogue {
public:
    Catalogue() {
        for (auto family : {&packet_infos::Requests, &packet_infos::Replies, &packet_infos::CheatRequests,
                            &packet_infos::CheatReplies}) {
            std::vector<PacketTypeInfo> infos = family();
            infos_.insert(infos_.end(), std::make_move_iterator(infos.begin()),
                          std::make_move_iterator(infos.end()));
        }
        // Indexed only once the list stops growing, so the views into it stay valid.
        for (const PacketTypeInfo& info : infos_) {
            // The key views the string inside the entry, and a short string's characters can lie
            // in the entry itself, so moving an entry would break it. emplace keeps the first
            // entry for a repeated key, in the family order above.
            byFullName_.emplace(info.fullName, &info);
            byName_.emplace(info.name, &info);
            byType_.emplace(info.type, &info);
        }
    }

    std::span<const PacketTypeInfo> All() const { return infos_; }
    const PacketTypeInfo* FindByFullName(std::string_view name) const { return FindIn(byFullName_, name); }
    const PacketTypeInfo* FindByName(std::string_view name) const { return FindIn(byName_, name); }
    const PacketTypeInfo* Find(std::type_index type) const { return FindIn(byType_, type); }

private:
    std::vector<PacketTypeInfo> infos_;
    std::unordered_map<std::string_view, const PacketTypeInfo*> byFullName_;
    std::unordered_map<std::string_view, const PacketTypeInfo*> byName_;
    std::unordered_map<std::type_index, const PacketTypeInfo*> byType_;
};

const Catalogue& TheCatalogue() {
    // Built on the first call; the language makes other threads wait until the constructor has
    // finished.
    static const Catalogue catalogue;
    return catalogue;
}

}  // namespace

std::span<const PacketTypeInfo> PacketRegistry::All() {
    return TheCatalogue().All();
}

const PacketTypeInfo* PacketRegistry::FindByFullName(std::string_view fullName) {
    return TheCatalogue().FindByFullName(fullName);
}

const PacketTypeInfo* PacketRegistry::FindByName(std::string_view name) {
    return TheCatalogue().FindByName(name);
}

const PacketTypeInfo* PacketRegistry::Find(std::type_index type) {
    return TheCatalogue().Find(type);
}

}  // namespace tqv
