#pragma once
// The asset manifest: one JSON file per asset group in <root>/groups/, read in file-name order.
//   {"label": "BuiltIn", "remote": false, "downloadBytes": 0,
//    "assets": [{"name": "LoadingPage", "type": "Template"},
//               {"name": "BuildSetting", "type": "BuildSettingSO", "file": "settings/BuildSetting.json"},
//               {"name": "icons", "type": "SpriteAtlas", "sprites": ["icon_gold"], "labels": ["Image"]}]}
// An asset carries its group's label plus the extra "labels" it lists. Files of the same label are
// merged into one group. A malformed asset entry is logged and left out; a malformed file is logged
// and left out as a whole.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace platform {

struct AssetEntry {
    std::string name;
    std::string type;
    std::string file;                  // relative to the asset root; data assets only
    std::vector<std::string> labels;   // the group's label first
    std::string texture;               // Sprite: the Texture asset it cuts
    std::vector<std::string> sprites;  // SpriteAtlas: its sprite names
    int width = 0, height = 0;         // Texture, Sprite, SpriteAtlas sprites; 0 when not given
    float length = 0;                  // AudioClip, seconds
};

struct AssetGroup {
    std::string label;
    bool remote = false;
    int64_t downloadBytes = 0;
    std::vector<AssetEntry> assets;
};

class AssetManifest {
public:
    // False (logged) when the groups folder is missing or a file in it is malformed; the readable
    // groups are kept either way.
    bool Read(const std::filesystem::path& root);

    const std::filesystem::path& Root() const { return root_; }
    const std::vector<AssetGroup>& Groups() const { return groups_; }
    bool HasLabel(const std::string& label) const;
    // Every asset carrying the label, in manifest order.
    std::vector<const AssetEntry*> EntriesWithLabel(const std::string& label) const;
    // The asset at "<label>/<name>", or the one asset of that name; none with the reason in error.
    const AssetEntry* Resolve(const std::string& address, std::string& error) const;
    // The first asset of that name and type; none when absent.
    const AssetEntry* FindTyped(const std::string& name, const std::string& type) const;
    // The remote groups holding an asset that carries the label (or named by it).
    std::vector<const AssetGroup*> RemoteGroupsFor(const std::string& label) const;

private:
    bool ReadGroupFile(const std::filesystem::path& file);

    std::filesystem::path root_;
    std::vector<AssetGroup> groups_;
};

}  // namespace platform
