#include "packets/PacketRegistry.h"

#include <unordered_map>
#include <vector>

#include "packets/JsonWriter.h"
#include "packets/PacketCatalogue.h"
#include "packets/PacketClassName.h"

namespace tqv {
namespace {

template <class T>
nlohmann::json WriteRequest(const RequestPacket& packet) {
    return JsonWriter::Write(static_cast<const T&>(packet));
}

template <class T>
nlohmann::json WriteReply(const ReplyPacket& packet) {
    return JsonWriter::Write(static_cast<const T&>(packet));
}

template <class T, class Base>
std::unique_ptr<Base> ReadPacket(const nlohmann::json& json, JsonReader& reader) {
    auto packet = std::make_unique<T>();
    if (!reader.Read(json, *packet)) {
        return nullptr;
    }
    return packet;
}

template <class T>
PacketTypeInfo MakeInfo(PacketFamily family) {
    PacketTypeInfo info{family, PacketClassName<T>(),
                        std::string(PacketFamilyNamespace(family)) + "." + std::string(PacketClassName<T>()),
                        std::type_index(typeid(T))};
    if constexpr (RequestPacketClass<T>) {
        info.writeRequest = &WriteRequest<T>;
        info.readRequest = &ReadPacket<T, RequestPacket>;
    } else {
        info.writeReply = &WriteReply<T>;
        info.readReply = &ReadPacket<T, ReplyPacket>;
    }
    return info;
}

template <class Map, class Key>
const PacketTypeInfo* FindIn(const Map& map, const Key& key) {
    const auto found = map.find(key);
    return found != map.end() ? found->second : nullptr;
}

class Catalogue {
public:
    Catalogue() {
        Add(RequestPacketTypes{}, PacketFamily::Request);
        Add(ReplyPacketTypes{}, PacketFamily::Reply);
        Add(CheatRequestPacketTypes{}, PacketFamily::CheatRequest);
        Add(CheatReplyPacketTypes{}, PacketFamily::CheatReply);
        // Indexed only once the list stops growing, so the views into it stay valid.
        for (const PacketTypeInfo& info : infos_) {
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
    template <class... Types>
    void Add(TypeList<Types...> types, PacketFamily family) {
        ForEachType(types, [&]<class T>() { infos_.push_back(MakeInfo<T>(family)); });
    }

    std::vector<PacketTypeInfo> infos_;
    std::unordered_map<std::string_view, const PacketTypeInfo*> byFullName_;
    std::unordered_map<std::string_view, const PacketTypeInfo*> byName_;
    std::unordered_map<std::type_index, const PacketTypeInfo*> byType_;
};

const Catalogue& TheCatalogue() {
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
