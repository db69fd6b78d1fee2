/*
 * Switches a slot's decorations on and off by name. Setting, removing and marking as mine all go
 * through ShowEvents, which splits its text at commas and has GetEventTr look each name up. A name
 * that matches no decoration is skipped silently.
 */
#include "sandbox/tilemap/TileSlot.h"

#include "platform/GameObject.h"

namespace tqv {

void TileSlot::Build(std::shared_ptr<const platform::Mesh> mesh) {
    // The size is read before the mesh is moved into the filter, because the pointer is empty
    // after the move. A null mesh falls back to a default size.
    const platform::Vector3 size = mesh ? mesh->GetBounds().Size() : platform::Vector3{};
    if (meshFilter)
        meshFilter->mesh = std::move(mesh);
    if (platform::Transform* scaled = transform().Find(kScaleEnable))
        scaled->SetLocalScale({size.x, size.z, size.z});
}

void TileSlot::SetEvent(platform::Vector3, const std::string& eventPath) {
    ShowEvents(eventPath, true);
}

void TileSlot::RemoveEvent(const std::string& eventPath) {
    ShowEvents(eventPath, false);
}

void TileSlot::ClearEvents() {
    for (const char* group : {kScaleEnable, kScaleDisable})
        if (platform::Transform* parent = transform().Find(group))
            for (platform::Transform* decoration : parent->Children())
                decoration->gameObject().SetActive(false);
}

platform::Transform* TileSlot::GetEventTr(const std::string& eventName) const {
    // The scaled group is searched first, so it wins when both groups hold a decoration of the
    // same name.
    if (platform::Transform* found = transform().Find(std::string(kScaleEnable) + "/" + eventName))
        return found;
    return transform().Find(std::string(kScaleDisable) + "/" + eventName);
}

void TileSlot::SetIsMine() {
    ShowEvents("Is_mine", true);
}

void TileSlot::ShowEvents(const std::string& eventPath, bool show) {
    size_t start = 0;
    // For "a,,b" the names are "a", an empty one that is skipped, and "b"; start then becomes 5,
    // past the size of 4, and the loop ends.
    while (start <= eventPath.size()) {
        size_t comma = eventPath.find(',', start);
        if (comma == std::string::npos)
            comma = eventPath.size();
        const std::string name = eventPath.substr(start, comma - start);
        if (!name.empty())
            if (platform::Transform* decoration = GetEventTr(name))
                decoration->gameObject().SetActive(show);
        start = comma + 1;
    }
}

}  // namespace tqv
