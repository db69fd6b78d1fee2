#pragma once
// A plot's look on the land tile map: its flat mesh and its named decorations, children of
// "Scale_enable" (scaled to the plot) or "Scale_disable" (unscaled), all hidden until set.
#include <memory>
#include <string>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Mesh.h"
#include "platform/MeshFilter.h"

namespace platform {
class Transform;
}  // namespace platform

namespace tqv {

class TileSlot : public platform::Component {
public:
    static constexpr const char* kTemplate = "TileSlot";
    static constexpr const char* kScaleEnable = "Scale_enable";
    static constexpr const char* kScaleDisable = "Scale_disable";

    platform::MeshFilter* meshFilter = nullptr;

    // Shows the mesh; "Scale_enable" takes the plot's width and depth (the depth also upwards).
    void Build(std::shared_ptr<const platform::Mesh> mesh);
    // Shows or hides each decoration named in the ","-separated path; the position is not used.
    void SetEvent(platform::Vector3 position, const std::string& eventPath);
    void RemoveEvent(const std::string& eventPath);
    // Hides every decoration, for a slot that shows another plot.
    void ClearEvents();
    platform::Transform* GetEventTr(const std::string& eventName) const;
    void SetIsMine();

private:
    void ShowEvents(const std::string& eventPath, bool show);
};

}  // namespace tqv
