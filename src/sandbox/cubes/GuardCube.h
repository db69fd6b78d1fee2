#pragma once
// A cube shown only on demand; its look is the child "Render".
#include "platform/GameObject.h"
#include "sandbox/cubes/Cube.h"

namespace tqv {

class GuardCube : public Cube {
public:
    static constexpr const char* RenderName = "Render";

    void ShowCube() { SetRenderShown(true); }
    void HideCube() { SetRenderShown(false); }

private:
    void SetRenderShown(bool shown);

    platform::Handle<platform::GameObject> render;
};

}  // namespace tqv
