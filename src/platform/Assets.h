#pragma once
// Assets and the addressable loader. Groups of assets carry a label; the manifest
// content/assets/manifest.json lists every group with its assets (name, type and, for data, a file).
// Loads complete on a later frame; a group can be made to fail for tests.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/AsyncOperation.h"
#include "platform/Math.h"
#include "platform/Object.h"

namespace platform {

class GameObject;

class TextAsset : public Object {
public:
    TextAsset(std::string name, std::string bytes) : Object(std::move(name)), bytes_(std::move(bytes)) {}
    const std::string& Bytes() const { return bytes_; }
    const std::string& Text() const { return bytes_; }

private:
    std::string bytes_;
};

class Texture : public Object {
public:
    Texture(std::string name, int width, int height) : Object(std::move(name)), width(width), height(height) {}
    int width, height;
};

class Sprite : public Object {
public:
    Sprite(std::string name, Rect rect, Vector2 pivot, float pixelsPerUnit)
        : Object(std::move(name)), rect(rect), pivot(pivot), pixelsPerUnit(pixelsPerUnit) {}
    Rect rect;
    Vector2 pivot;
    float pixelsPerUnit;
    std::shared_ptr<Texture> texture;
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot,
                                          float pixelsPerUnit);
};

class SpriteAtlas : public Object {
public:
    using Object::Object;
    std::shared_ptr<Sprite> GetSprite(const std::string& name) const;
    std::vector<std::shared_ptr<Sprite>> sprites;
};

class AudioClip : public Object {
public:
    AudioClip(std::string name, float length) : Object(std::move(name)), length(length) {}
    float length;  // seconds
};

// A designer-edited settings object, read from JSON. Subclasses register a loader by type name.
class ScriptableObject : public Object {
public:
    using Object::Object;
};

class ScriptableObjects {
public:
    // Builds the object of `type` from its JSON text; none on a parse error (logged).
    using Loader = std::function<std::shared_ptr<ScriptableObject>(const std::string& name, const std::string& json)>;
    static void Register(const std::string& type, Loader loader);
    static std::shared_ptr<ScriptableObject> Load(const std::string& type, const std::string& name,
                                                  const std::string& json);
};

// A running load of one group or address.
class AssetLoadOperation : public AsyncOperation {
public:
    const std::vector<std::shared_ptr<Object>>& Results() const { return results_; }
    std::vector<std::shared_ptr<Object>>& MutableResults() { return results_; }

private:
    std::vector<std::shared_ptr<Object>> results_;
};

// The addressable loader over the manifest.
class AssetLoader {
public:
    // Reads the manifest; false (logged) when it is missing or malformed. Default root:
    // TQV_ASSET_ROOT, else <source>/content/assets.
    static bool Open(const std::string& root);
    static const std::string& Root();
    static bool HasKey(const std::string& labelOrAddress);

    // Every asset carrying the label. Template assets are built as prototypes (Templates);
    // unknown labels fail with an invalid-key error. perAsset runs for each object as delivered.
    static std::shared_ptr<AssetLoadOperation> LoadAssets(const std::string& label,
                                                          std::function<void(std::shared_ptr<Object>)> perAsset = {});
    // One asset by its address ("<label>/<name>" or a unique name).
    static std::shared_ptr<AssetLoadOperation> LoadAsset(const std::string& address);
    static void Release(const std::shared_ptr<AssetLoadOperation>& operation);

    // Bytes still to download for a remote group (0 when cached or not remote).
    static std::shared_ptr<AsyncOperation> GetDownloadSize(const std::string& label, int64_t* bytesOut);
    static std::shared_ptr<AsyncOperation> DownloadDependencies(const std::string& label);

    // Test controls: loads of the label fail; loads take frames to complete (default 1).
    static void FailLabel(const std::string& label, bool fail = true);
    static void SetLoadFrames(int frames);
    static void ResetTestControls();
};

}  // namespace platform
