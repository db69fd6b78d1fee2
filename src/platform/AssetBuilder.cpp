/*
 * Turns a manifest entry into an asset object, choosing the builder by the entry's type string.
 * Templates come from registered prototypes, text and settings from files under the manifest's
 * root, and textures, sprites, atlases and audio clips from the entry's own fields without opening
 * a file. A failure detected here is logged with the entry's type and name and gives a null
 * pointer, so callers must check the result.
 */
#include "platform/AssetBuilder.h"

#include <fstream>
#include <sstream>

#include "platform/AssetManifest.h"
#include "platform/AudioClip.h"
#include "platform/EngineLog.h"
#include "platform/GameObject.h"
#include "platform/SettingsAsset.h"
#include "platform/SettingsAssets.h"
#include "platform/Sprite.h"
#include "platform/SpriteAtlas.h"
#include "platform/Templates.h"
#include "platform/TextAsset.h"
#include "platform/Texture.h"

namespace platform {
namespace {

constexpr int kDefaultSize = 100;  // pixels, for textures and sprites that give no size
constexpr float kPixelsPerUnit = 100;
constexpr Vector2 kCentre{0.5f, 0.5f};

// Zero and negative sizes both count as not given.
int SizeOr(int given, int fallback) {
    return given > 0 ? given : fallback;
}

void LogFailure(const AssetEntry& entry, const std::string& reason) {
    EngineLog::Error("Assets: cannot build " + entry.type + " '" + entry.name + "': " + reason);
}

// Returns false after logging the reason, and leaves bytes untouched in that case. Binary mode
// keeps the content as stored, without newline translation.
bool ReadFile(const AssetManifest& manifest, const AssetEntry& entry, std::string& bytes) {
    if (entry.file.empty()) {
        LogFailure(entry, "no file given");
        return false;
    }
    std::filesystem::path path = manifest.Root() / entry.file;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        LogFailure(entry, "cannot read '" + path.string() + "'");
        return false;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    bytes = buffer.str();
    return true;
}

std::shared_ptr<Object> BuildTemplate(const AssetEntry& entry) {
    std::shared_ptr<GameObject> prototype = Templates::BuildPrototype(entry.name);
    if (!prototype)
        LogFailure(entry, "no template of that name is registered");
    return prototype;
}

std::shared_ptr<Object> BuildTextAsset(const AssetManifest& manifest, const AssetEntry& entry) {
    std::string bytes;
    if (!ReadFile(manifest, entry, bytes))
        return nullptr;
    return std::make_shared<TextAsset>(entry.name, std::move(bytes));
}

// Sets name and size only. Width and height fall back separately, so an entry of 256 by 0 gives
// 256 by 100.
std::shared_ptr<Texture> MakeTexture(const AssetEntry& entry) {
    return std::make_shared<Texture>(entry.name, SizeOr(entry.width, kDefaultSize),
                                     SizeOr(entry.height, kDefaultSize));
}

std::shared_ptr<Object> BuildSprite(const AssetManifest& manifest, const AssetEntry& entry) {
    std::shared_ptr<Texture> texture;
    if (!entry.texture.empty()) {
        // A sprite may name no texture at all, but one that names a texture the manifest lacks is
        // not built.
        const AssetEntry* textureEntry = manifest.FindTyped(entry.texture, "Texture");
        if (!textureEntry) {
            LogFailure(entry, "no Texture asset '" + entry.texture + "'");
            return nullptr;
        }
        texture = MakeTexture(*textureEntry);
    }
    // The sprite's own size wins, then the texture's, then the default. A sprite without a size on
    // a 256 by 128 texture covers all of it; with only a width of 64 it becomes 64 by 128.
    int width = SizeOr(entry.width, texture ? texture->width : kDefaultSize);
    int height = SizeOr(entry.height, texture ? texture->height : kDefaultSize);
    auto sprite = std::make_shared<Sprite>(entry.name, Rect{0, 0, float(width), float(height)}, kCentre,
                                           kPixelsPerUnit);
    sprite->texture = std::move(texture);
    return sprite;
}

std::shared_ptr<Object> BuildAtlas(const AssetEntry& entry) {
    auto atlas = std::make_shared<SpriteAtlas>(entry.name);
    // One rect, sized from the atlas entry, is shared by every sprite listed; the sprites differ
    // in name only.
    Rect rect{0, 0, float(SizeOr(entry.width, kDefaultSize)), float(SizeOr(entry.height, kDefaultSize))};
    for (const auto& name : entry.sprites)
        atlas->sprites.push_back(std::make_shared<Sprite>(name, rect, kCentre, kPixelsPerUnit));
    return atlas;
}

std::shared_ptr<Object> BuildSettings(const AssetManifest& manifest, const AssetEntry& entry) {
    // Checked before the file is read, so a mistyped type is reported as unknown and not as a
    // missing file.
    if (!SettingsAssets::IsRegistered(entry.type)) {
        LogFailure(entry, "unknown asset type");
        return nullptr;
    }
    std::string json;
    if (!ReadFile(manifest, entry, json))
        return nullptr;
    return SettingsAssets::Load(entry.type, entry.name, json);
}

}  // namespace

std::shared_ptr<Object> AssetBuilder::Build(const AssetManifest& manifest, const AssetEntry& entry) {
    if (entry.type == "Template")
        return BuildTemplate(entry);
    if (entry.type == "TextAsset")
        return BuildTextAsset(manifest, entry);
    if (entry.type == "Texture")
        return MakeTexture(entry);
    if (entry.type == "Sprite")
        return BuildSprite(manifest, entry);
    if (entry.type == "SpriteAtlas")
        return BuildAtlas(entry);
    if (entry.type == "AudioClip")
        return std::make_shared<AudioClip>(entry.name, entry.length);
    // Every type not matched above is taken for a settings type, so a settings type registered
    // under one of those names would not be reached.
    return BuildSettings(manifest, entry);
}

}  // namespace platform
