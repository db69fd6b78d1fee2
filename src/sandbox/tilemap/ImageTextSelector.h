#pragma once
// Shows a value as the picture named path + value in the "Image" atlases when there is one, and as
// text otherwise.
#include <memory>
#include <string>

#include "platform/Component.h"
#include "platform/Image.h"
#include "platform/Sprite.h"
#include "platform/Text.h"

namespace tqv {

class ImageTextSelector : public platform::Component {
public:
    platform::Text* text = nullptr;
    platform::Image* image = nullptr;
    std::string path;

    void Build(const std::string& value);

private:
    std::shared_ptr<platform::Sprite> sprite_;  // the image holds it by pointer
};

}  // namespace tqv
