#pragma once
// Sets the land tile map up (its plots, with the boss decorations of the 2x2 and 3x3 ones) and
// forwards cell-text operations to it and to its camera.
#include <optional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace tqv {

class TileCamera;
class TileGenerater;

class UITileView : public platform::Component {
public:
    tqv::TileCamera* TileCamera = nullptr;
    tqv::TileGenerater* TileGenerater = nullptr;

    void Init();
    // The cell of a "x,y" text; none (logged) when it is not two integers.
    static std::optional<platform::Vector2Int> GetCoord(const std::string& strCoord);
    void SetEvent(const std::string& strCoord, const std::string& eventKey);
    void RemoveEvent(const std::string& strCoord, const std::string& eventKey);
    void RemoveEvent(const std::string& strCoord, const std::vector<std::string>& eventKeys);
    void SetCamPos(const std::string& strCoord);
    void Show(bool isShow);
    bool IsOpen() const;
};

}  // namespace tqv
