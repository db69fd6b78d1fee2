/*
 * Fills the panel for one cell. Build first resets it to the empty view, which also clears the
 * tile data in RoomSettings; a given plot is then stored there and its labels, screenshot, sale
 * marks and game mode are put in. BuildGameMode decides whether the plot can be entered. The enter
 * and close handlers run their callback first and close the panel afterwards.
 */
#include "sandbox/tilemap/UILandInfo.h"

#include <algorithm>
#include <cctype>

#include "framework/AssetKey.h"
#include "framework/AssetManager.h"
#include "framework/GameModeSettingSO.h"
#include "framework/GameSettings.h"
#include "framework/Log.h"
#include "platform/ExternalUrl.h"
#include "platform/GameObject.h"
#include "sandbox/tilemap/RoomSettings.h"
#include "sandbox/tilemap/TileCoordText.h"

namespace tqv {
namespace {

void SetShown(platform::Component* component, bool shown) {
    if (component)
        component->gameObject().SetActive(shown);
}

void SetShown(platform::GameObject* object, bool shown) {
    if (object)
        object->SetActive(shown);
}

void SetText(platform::Text* label, const std::string& text) {
    if (label)
        label->text = text;
}

// Makes the object name that the category list is searched for, so "Sandbox" becomes
// "Category_sandbox". The cast to unsigned char is needed because tolower is undefined for
// negative char values.
std::string CategoryName(std::string_view member) {
    std::string name = "Category_";
    for (char c : member)
        name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

}  // namespace

void UILandInfo::OnOpen() {
    UIBase::OnOpen();
    ActiveBtnMove();
}

// Only hands control to the callback; the panel does not close itself here.
void UILandInfo::OnRequestClickBackbutton(const std::function<void()>& callback) {
    if (callback)
        callback();
}

void UILandInfo::OnCreated() {
    // With no plot given, a new panel starts in the empty view instead of showing whatever its
    // labels were laid out with.
    Build({0, 0}, nullptr);
}

void UILandInfo::Build(platform::Vector2Int pos, const LandTileData* data) {
    // The record is copied, so the panel does not rely on the caller's pointer after Build
    // returns. BuildGameMode reads the id from this copy for its error line, so the copy has to be
    // made before that call.
    landTileData = data ? std::optional<LandTileData>(*data) : std::nullopt;
    // Must come before the plot's values are written: the reset clears RoomSettings and hides the
    // buttons and the screenshot, so running it later would wipe the new plot. For a free cell it
    // is all that is needed.
    ResetInfo(pos);
    if (!data)
        return;
    RoomSettings::curLandTileData = *data;
    if (data->HolderName.empty()) {
        SetActiveView(landView ? landView->Name() : "");
        SetText(textHolderName, "Land");
    } else {
        SetActiveView(holdView ? holdView->Name() : "");
        SetText(textHolderName, data->HolderName);
    }
    SetText(textCoordinate, TileCoordText::Spaced(data->Coordinate));
    std::string id = "#";
    id += std::to_string(data->Id);
    SetText(textID, id);
    if (!data->ScreenShotImagePath.empty() && imageScreenshot) {
        // Stored in the member because the image receives only a raw pointer and would not keep
        // the sprite alive.
        screenshot_ = AssetManager::Instance().GetAssetTexture2Sprite(data->ScreenShotImagePath);
        imageScreenshot->SetSprite(screenshot_.get());
        imageScreenshot->spriteName = data->ScreenShotImagePath;
        SetShown(imageScreenshot, true);
    }
    BuildGameMode(data->GameModeSettingKey);
    const bool forSale = data->IsSale == 1;
    SetShown(MarketButton, forSale);
    SetShown(SaleMark, forSale);
}

void UILandInfo::BuildGameMode(const std::string& key) {
    // Both are hidden up front, so each early return below leaves the plot without mode details
    // and without a way to enter. An empty key is a normal plot without a mode and is not logged.
    SetShown(ModeInfo, false);
    SetShown(EnterButton, false);
    if (key.empty())
        return;
    auto* setting = AssetManager::Instance().GetAsset<GameModeSettingSO>(AssetKey::BuiltInKey, key);
    if (!setting) {
        Log::Error("[Tile] Error : plot " + std::to_string(landTileData->Id) + " names the game mode '" +
                   key + "', which is not loaded; shown without a mode");
        return;
    }
    SetShown(ModeInfo, true);
    // Set only once the setting has been found; on the early returns it is not assigned here.
    RoomSettings::curGameModeSetting = platform::Handle<GameModeSettingSO>(setting);
    SetText(textGameModeName, setting->Name());
    SetText(textCreatorName, setting->creatorName);
    using Mode = GameModeSettingSO::GameMode;
    const std::string modeName =
        CategoryName(GameModeSettingSO::kGameModeNames[static_cast<int>(setting->gameMode)]);
    const std::string matchName =
        CategoryName(GameModeSettingSO::kMatchTypeNames[static_cast<int>(setting->matchType)]);
    const std::string clearName =
        CategoryName(GameModeSettingSO::kCooperateClearEventNames[static_cast<int>(setting->coopClearEvent)]);
    // Each object is switched on or off by its name, so marks left from the previous plot
    // disappear. The match type counts only outside Sandbox.
    for (platform::GameObject* object : category) {
        if (!object)
            continue;
        const std::string& name = object->Name();
        object->SetActive(name == modeName || (setting->gameMode != Mode::Sandbox && name == matchName) ||
                          (setting->gameMode == Mode::Competition && name == clearName));
    }
    SetText(textGameModeDesc, setting->description);
    // Shown last and only here, so the enter button appears just for plots whose mode was found.
    SetShown(EnterButton, true);
}

void UILandInfo::ResetInfo(platform::Vector2Int pos) {
    SetText(textHolderName, "Empty");
    // Uses the cell that was passed in, for example "3, -2"; Build replaces it with the plot's own
    // coordinate when there is one.
    SetText(textCoordinate, std::to_string(pos.x) + ", " + std::to_string(pos.y));
    for (platform::Text* label : {textID, textGameModeName, textCreatorName, textGameModeDesc})
        SetText(label, "");
    SetShown(imageScreenshot, false);
    SetActiveView(emptyView ? emptyView->Name() : "");
    SetShown(EnterButton, false);
    SetShown(MarketButton, false);
    SetShown(SaleMark, false);
    SetShown(ModeInfo, false);
    RoomSettings::ClearTileData();
}

void UILandInfo::SetActiveView(const std::string& activeView) {
    // Views are compared by name, and a name that matches none of them hides all three. The null
    // check in the argument is needed because the name is read before SetShown can test the
    // pointer.
    for (platform::GameObject* view : {holdView, landView, emptyView})
        SetShown(view, view && view->Name() == activeView);
}

void UILandInfo::OnClickEnter() {
    // The callback runs while the panel is still open, and closing follows even when no callback
    // is set.
    if (clickCallback)
        clickCallback();
    Close();
}

void UILandInfo::OnClickClose() {
    if (closeCallback)
        closeCallback();
    Close();
}

void UILandInfo::OnClickMarket() {
    platform::ExternalUrl::Open(kMarketUrl);
}

// Where this button leads is not decided; it must not make a play manager outside a run.
void UILandInfo::OnClickBtnMoveOnSingleGame() {
    Log::Print("[Tile] move to single game");
}

void UILandInfo::Show(bool isShow) {
    gameObject().SetActive(isShow);
}

void UILandInfo::ActiveBtnMove() {
    // Read at each opening, so a change of the flag while the panel is open shows only after the
    // next call.
    SetShown(btnMoveOnSingleGame, GameSettings::ActiveCheat);
}

}  // namespace tqv
