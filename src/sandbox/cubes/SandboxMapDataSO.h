#pragma once
// A sandbox map: the ordered list of its cube records. Maps are kept as JSON files under
// "SandboxMaps/" in the application's data folder, one file per map name:
//
//   {"cubeData": [{"id": 1, "cubeKey": "Grass", "pos": {"x": 0, "y": 0, "z": 0},
//                  "rot": {"x": 0, "y": 0, "z": 0, "w": 1}, "scale": {"x": 1, "y": 1, "z": 1},
//                  "mobTableId": 0, "mobId": 0, "itemTableId": 1, "itemIds": "", "bushGroupId": 0,
//                  "PortalDir": "East", "portalId": 0, "linkedSwitchId": 0, "switchId": 0,
//                  "warpId": 0}]}
//
// A missing field keeps its default; a record of the wrong form makes the whole map unreadable.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/SettingsAsset.h"
#include "sandbox/cubes/CubeData.h"

namespace tqv {

class Cube;

class SandboxMapDataSO : public platform::SettingsAsset {
public:
    // The content type name of map assets.
    static constexpr const char* TypeName = "SandboxMapDataSO";

    using SettingsAsset::SettingsAsset;

    std::vector<Settings::CubeData> cubeData;

    // Appends one record per cube, numbered from 1; cubes whose key is not in the cube table are
    // skipped with a logged error.
    void SetData(const std::vector<Cube*>& cubes);
    void ClearData() { cubeData.clear(); }

    std::string ToJson() const;
    // None, with the reason logged, when the text is not a map.
    static std::shared_ptr<SandboxMapDataSO> FromJson(const std::string& name, const std::string& json);

    // The file of the map of that name in the data folder.
    static std::filesystem::path FilePath(const std::string& name);
    // Writes the map under its name (through a temporary file); false, logged, on failure.
    bool Save() const;
    // The map saved under that name; none, logged, when it is missing or unreadable.
    static std::shared_ptr<SandboxMapDataSO> LoadSaved(const std::string& name);
};

}  // namespace tqv
