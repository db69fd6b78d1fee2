#pragma once
// Camera placement of a mode: fixed or following the player, its rotation, distance, height and
// field of view.
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "platform/Math.h"
#include "platform/SettingsAsset.h"

namespace tqv {

enum class CameraMoveType { Fix = 0, FollowPlayer = 1 };
inline constexpr std::array<std::string_view, 2> kCameraMoveTypeNames{"Fix", "FollowPlayer"};

class CameraViewSettingSO : public platform::SettingsAsset {
public:
    using SettingsAsset::SettingsAsset;

    CameraMoveType cameraMoveType = CameraMoveType::Fix;
    platform::Vector3 rotate{};  // Euler angles in degrees
    float dist = 0;
    float height = 0;
    float fieldOfView = 60;

    static std::shared_ptr<platform::SettingsAsset> Load(const std::string& name, const std::string& json);
};

}  // namespace tqv
