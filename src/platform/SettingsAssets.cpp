/*
 * Maps content type names to loader functions and runs the matching one for an asset. Load turns a
 * missing loader, a std::exception or an empty result into a logged error and a null pointer.
 */
#include "platform/SettingsAssets.h"

#include <exception>
#include <map>

#include "platform/EngineLog.h"
#include "platform/SettingsAsset.h"

namespace platform {
namespace {

std::map<std::string, SettingsAssets::Loader>& Loaders() {
    // Created on first use, so Register also works from static initialisers in other source files.
    static std::map<std::string, SettingsAssets::Loader> loaders;
    return loaders;
}

}  // namespace

void SettingsAssets::Register(const std::string& type, Loader loader) {
    Loaders()[type] = std::move(loader);
}

bool SettingsAssets::IsRegistered(const std::string& type) {
    return Loaders().contains(type);
}

std::shared_ptr<SettingsAsset> SettingsAssets::Load(const std::string& type, const std::string& name,
                                                    const std::string& json) {
    auto it = Loaders().find(type);
    // An empty function can be registered too; it counts as no loader here, although IsRegistered
    // answers true for its type.
    if (it == Loaders().end() || !it->second) {
        EngineLog::Error("Assets: no loader for type '" + type + "' of asset '" + name + "'");
        return nullptr;
    }
    std::shared_ptr<SettingsAsset> object;
    try {
        object = it->second(name, json);
    } catch (const std::exception& e) {
        EngineLog::Error("Assets: cannot read " + type + " '" + name + "': " + e.what());
        return nullptr;
    }
    if (!object) {
        EngineLog::Error("Assets: cannot read " + type + " '" + name + "'");
        return nullptr;
    }
    if (object->Name().empty())
        object->SetName(name);
    return object;
}

}  // namespace platform
