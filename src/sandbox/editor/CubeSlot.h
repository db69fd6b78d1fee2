#pragma once
// One entry of the cube palette: the cube's picture, its key as the caption and a selection frame.
#include <functional>
#include <string>

#include "platform/Component.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace tqv {

class CubeSlot : public platform::Component {
public:
    using SelectListener = std::function<void(const std::string& cubeKey)>;

    platform::Image* imageSelect = nullptr;
    platform::Image* imageTile = nullptr;
    platform::Text* textCubeName = nullptr;
    std::string cubeType;
    SelectListener selectListener;

    // Shows the sprite of the "Image" atlases and clears the selection; num is not used.
    void Build(int num, const std::string& imagePath);
    void RegisterSelectListener(const std::string& cubeKey, SelectListener listener);
    // Bound to the slot's click.
    void SelectSlot();
    void DeselectSlot();
};

}  // namespace tqv
