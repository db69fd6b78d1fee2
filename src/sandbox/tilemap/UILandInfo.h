#pragma once
// The land information panel of a selected cell: the plot's holder, cell, id, screenshot and game
// mode, with its enter and marketplace buttons, or the empty view of a free cell.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/LandTileData.h"
#include "framework/UIBase.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Math.h"
#include "platform/Sprite.h"
#include "platform/Text.h"

namespace platform {
class GameObject;
}  // namespace platform

namespace tqv {

class UILandInfo : public UIBase {
public:
    static constexpr const char* kMarketUrl = "https://market.tqv.example/land";

    platform::Text* textHolderName = nullptr;
    platform::Text* textCoordinate = nullptr;
    platform::Text* textID = nullptr;
    platform::Image* imageScreenshot = nullptr;
    platform::Text* textGameModeName = nullptr;
    platform::Text* textCreatorName = nullptr;
    // Named "Category_" + a lower-case game mode, match type or clear event name.
    std::vector<platform::GameObject*> category;
    platform::Text* textGameModeDesc = nullptr;
    std::function<void()> clickCallback;
    std::function<void()> closeCallback;
    platform::GameObject* holdView = nullptr;
    platform::GameObject* ModeInfo = nullptr;
    platform::GameObject* landView = nullptr;
    platform::GameObject* emptyView = nullptr;
    platform::Button* EnterButton = nullptr;
    platform::Button* MarketButton = nullptr;
    platform::GameObject* btnMoveOnSingleGame = nullptr;
    platform::GameObject* SaleMark = nullptr;
    std::optional<LandTileData> landTileData;

    void OnOpen() override;
    void OnRequestClickBackbutton(const std::function<void()>& callback) override;
    void OnCreated() override;
    void OnDestroyed() override {}

    void Build(platform::Vector2Int pos, const LandTileData* data);
    void ResetInfo(platform::Vector2Int pos);
    void SetActiveView(const std::string& activeView);
    void OnClickEnter();
    void OnClickClose();
    void OnClickMarket();
    void OnClickBtnMoveOnSingleGame();
    void Show(bool isShow);
    void ActiveBtnMove();

private:
    void BuildGameMode(const std::string& key);

    std::shared_ptr<platform::Sprite> screenshot_;  // the image holds it by pointer
};

}  // namespace tqv
