/*
 * Turns placed cubes into map records, and records into JSON files and back. SetData takes the
 * key, transform and link id of each live cube, then CopyKindData adds the fields of its kind.
 * Save writes the text of ToJson, and LoadSaved reads a file whole and hands it to FromJson.
 * Record and ReadRecord have to agree on the field names, since a field renamed on one side would
 * be read as missing.
 */
#include "sandbox/cubes/SandboxMapDataSO.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "data/DataManager.h"
#include "framework/Log.h"
#include "framework/SettingsJson.h"
#include "platform/GameObject.h"
#include "platform/Paths.h"
#include "sandbox/cubes/Cube.h"
#include "sandbox/cubes/NormalCube.h"
#include "sandbox/cubes/SinglePlayPortalArriveCube.h"
#include "sandbox/cubes/SinglePlayPortalCube.h"
#include "sandbox/cubes/SpawnMonsterCube.h"
#include "sandbox/cubes/SwitchCube.h"
#include "sandbox/cubes/TriggerCube.h"
#include "sandbox/cubes/WarpArriveCube.h"
#include "sandbox/cubes/WarpCube.h"

namespace tqv {
namespace {

using Json = nlohmann::ordered_json;

Json Vector(platform::Vector3 v) {
    return Json{{"x", v.x}, {"y", v.y}, {"z", v.z}};
}

Json Rotation(platform::Quaternion q) {
    return Json{{"x", q.x}, {"y", q.y}, {"z", q.z}, {"w", q.w}};
}

// A record without "rot" keeps the rotation it has. Once the field is there, all four parts are
// required: at() throws when one is missing, and FromJson then gives up the whole map.
void ReadRotation(const nlohmann::json& json, platform::Quaternion& rot) {
    auto found = json.find("rot");
    if (found == json.end())
        return;
    rot = {found->at("x").get<float>(), found->at("y").get<float>(), found->at("z").get<float>(),
           found->at("w").get<float>()};
}

Json Record(const Settings::CubeData& c) {
    // Json is the ordered variant, so the file keeps the fields in this order. The direction is
    // stored by name: its value indexes the name array, so South, which is 2, is written as
    // "South".
    return Json{{"id", c.id},
                {"cubeKey", c.cubeKey},
                {"pos", Vector(c.pos)},
                {"rot", Rotation(c.rot)},
                {"scale", Vector(c.scale)},
                {"mobTableId", c.mobTableId},
                {"mobId", c.mobId},
                {"itemTableId", c.itemTableId},
                {"itemIds", c.itemIds},
                {"bushGroupId", c.bushGroupId},
                {"PortalDir", DungeonPortalCube::kPortalDirNames[static_cast<int>(c.PortalDir)]},
                {"portalId", c.portalId},
                {"linkedSwitchId", c.linkedSwitchId},
                {"switchId", c.switchId},
                {"warpId", c.warpId}};
}

Settings::CubeData ReadRecord(const nlohmann::json& json) {
    using settings_json::Read;
    Settings::CubeData c;
    Read(json, "id", c.id);
    Read(json, "cubeKey", c.cubeKey);
    Read(json, "pos", c.pos);
    ReadRotation(json, c.rot);
    Read(json, "scale", c.scale);
    Read(json, "mobTableId", c.mobTableId);
    Read(json, "mobId", c.mobId);
    Read(json, "itemTableId", c.itemTableId);
    Read(json, "itemIds", c.itemIds);
    Read(json, "bushGroupId", c.bushGroupId);
    // Uses the same name array as Record, so writing and reading share one spelling.
    settings_json::ReadEnum(json, "PortalDir", DungeonPortalCube::kPortalDirNames, c.PortalDir);
    Read(json, "portalId", c.portalId);
    Read(json, "linkedSwitchId", c.linkedSwitchId);
    Read(json, "switchId", c.switchId);
    Read(json, "warpId", c.warpId);
    return c;
}

// The result can be null, so callers test it and otherwise leave the record's fields as they were.
template <typename Kind>
Kind* KindOf(const Cube& cube) {
    return cube.gameObject().GetComponentInChildren<Kind>(true);
}

// The record's kind data, read from the kind component found in the cube or its children.
void CopyKindData(const Cube& cube, const std::string& cubeType, Settings::CubeData& record) {
    // The type comes from the cube table, not from the C++ class. A type not listed here adds
    // nothing, so a new kind with data of its own needs a branch.
    if (cubeType == "SpawnMonsterCube") {
        if (auto* kind = KindOf<SpawnMonsterCube>(cube))
            record.SetSpawnMonsterCubeData(kind->mobTableId, kind->mobId);
    } else if (cubeType == "NormalCube") {
        if (auto* kind = KindOf<NormalCube>(cube))
            record.SetItemData(kind->itemTableId, kind->itemIds);
    } else if (cubeType == "TriggerCube") {
        if (auto* kind = KindOf<TriggerCube>(cube))
            record.SetBushGroupId(kind->BushTriggerData.groupId);
    } else if (cubeType == "DungeonPortalCube") {
        if (auto* kind = KindOf<DungeonPortalCube>(cube))
            record.SetPortalDir(kind->portalDir);
    } else if (cubeType == "SinglePlayPortalCube") {
        if (auto* kind = KindOf<SinglePlayPortalCube>(cube))
            record.SetPortalDir(kind->portalDir, kind->portalId);
    } else if (cubeType == "SinglePlayPortalArriveCube") {
        if (auto* kind = KindOf<SinglePlayPortalArriveCube>(cube))
            record.SetPortalDir(kind->portalDir, kind->portalId);
    } else if (cubeType == "SwitchCube") {
        if (auto* kind = KindOf<SwitchCube>(cube))
            record.switchId = kind->switchId;
    } else if (cubeType == "WarpCube" || cubeType == "WarpArriveCube") {
        // Both warp types look for both components; if a cube carries the two, the arrival's id is
        // set last and stays.
        if (auto* warp = KindOf<WarpCube>(cube))
            record.warpId = warp->warpId;
        if (auto* arrive = KindOf<WarpArriveCube>(cube))
            record.warpId = arrive->warpId;
    }
}

}  // namespace

// Call ClearData first to replace the list: records are appended, and the ids start at 1 again
// with each call.
void SandboxMapDataSO::SetData(const std::vector<Cube*>& cubes) {
    const DataManager* tables = DataManager::Instance();
    if (!tables) {
        Log::Error("SandboxMapDataSO.SetData: the cube table is not loaded");
        return;
    }
    int id = 1;
    for (Cube* cube : cubes) {
        // Null and dead entries are passed over without a log line and use up no id.
        if (!cube || !cube->IsAlive())
            continue;
        const Entity::CubeData* row = tables->Cube().GetByKey(cube->cubeKey);
        if (!row) {
            Log::Error("SandboxMapDataSO.SetData: no cube table row", cube->cubeKey, cube->id);
            continue;
        }
        const platform::Transform& t = cube->transform();
        // The id goes up only when a record is made: of three cubes whose second has no table row,
        // the records get ids 1 and 2.
        Settings::CubeData record(id++, row->CubeKey, t.Position(), t.Rotation(), t.LocalScale());
        record.linkedSwitchId = cube->LinkedSwitchId;
        CopyKindData(*cube, row->CubeType, record);
        cubeData.push_back(std::move(record));
    }
}

std::string SandboxMapDataSO::ToJson() const {
    // Starting from an explicit array makes a map without cubes write an empty list rather than
    // null.
    Json records = Json::array();
    for (const Settings::CubeData& c : cubeData)
        records.push_back(Record(c));
    return Json{{"cubeData", std::move(records)}}.dump(2);
}

std::shared_ptr<SandboxMapDataSO> SandboxMapDataSO::FromJson(const std::string& name,
                                                             const std::string& json) {
    // The parser, get_ref and at() report trouble by throwing, so one catch covers bad syntax, a
    // cubeData that is not an array and a malformed rotation. A partly filled map is dropped on
    // the way out.
    try {
        const nlohmann::json document = nlohmann::json::parse(json);
        auto map = std::make_shared<SandboxMapDataSO>(name);
        // A document without cubeData gives an empty map, not a failure.
        if (auto records = document.find("cubeData"); records != document.end())
            for (const nlohmann::json& record : records->get_ref<const nlohmann::json::array_t&>())
                map->cubeData.push_back(ReadRecord(record));
        return map;
    } catch (const std::exception& error) {
        Log::Error("SandboxMapDataSO: unreadable map", name, error.what());
        return nullptr;
    }
}

std::filesystem::path SandboxMapDataSO::FilePath(const std::string& name) {
    return platform::Paths::PersistentDataPath() / "SandboxMaps" / (name + ".json");
}

bool SandboxMapDataSO::Save() const {
    const std::filesystem::path file = FilePath(Name());
    std::filesystem::path temporary = file;
    // The suffix goes after the extension, so the map "Castle" is first written as
    // "Castle.json.tmp" beside its real file. An earlier save stays untouched until the rename.
    temporary += ".tmp";
    std::error_code error;
    // An error here needs no test of its own: without the folder the file cannot be opened, and
    // the check after the write reports that.
    std::filesystem::create_directories(file.parent_path(), error);
    {
        // The inner scope closes the file before the rename, which some platforms refuse for an
        // open file.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << ToJson();
        // Flushing pushes the buffered text out, so a full disk can show up here. A failed open or
        // an earlier failed write is caught too, because the stream stays in its failed state.
        if (!out.flush()) {
            Log::Error("SandboxMapDataSO: cannot write", temporary.string());
            return false;
        }
    }
    std::filesystem::rename(temporary, file, error);
    if (error) {
        Log::Error("SandboxMapDataSO: cannot write", file.string(), error.message());
        return false;
    }
    return true;
}

std::shared_ptr<SandboxMapDataSO> SandboxMapDataSO::LoadSaved(const std::string& name) {
    const std::filesystem::path file = FilePath(name);
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Error("SandboxMapDataSO: no map file", file.string());
        return nullptr;
    }
    std::ostringstream text;
    // An empty file gives empty text, which the parser rejects, so the result is null as well.
    text << in.rdbuf();
    return FromJson(name, text.str());
}

}  // namespace tqv
