#pragma once
// Turns a manifest entry into its object: a template prototype, a text asset, a texture, a sprite,
// an atlas, an audio clip, or a settings object of a registered type.
#include <memory>

namespace platform {

class AssetManifest;
class Object;
struct AssetEntry;

class AssetBuilder {
public:
    // None, with a logged error naming the asset, when it cannot be built.
    static std::shared_ptr<Object> Build(const AssetManifest& manifest, const AssetEntry& entry);
};

}  // namespace platform
