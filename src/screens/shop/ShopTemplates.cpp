/*
 * Builds the shop's screens and slots in code, one builder per template, and registers each
 * builder under its template name. A builder attaches the screen or slot component to the root it
 * is given, adds child objects, and stores pointers to them in the component's public fields,
 * which the component works with later. Buttons are bound straight to member functions. Object
 * names matter beyond this code: the autoplay chores find buttons, dots and popups by name, so
 * renaming one here can stop a chore.
 */
#include "screens/shop/ShopTemplates.h"

#include <string>

#include "framework/Log.h"
#include "framework/TemplateWidgets.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/Templates.h"
#include "platform/Ui.h"
#include "screens/shop/UIBuyCurrencyConfirmPopup.h"
#include "screens/shop/UIDailyProductSlot.h"
#include "screens/shop/UIDailyRefreshShopPopup.h"
#include "screens/shop/UIDailyRefreshShopSlot.h"
#include "screens/shop/UIGoldProductSlot.h"
#include "screens/shop/UISinglePlayEnergyPopup.h"
#include "screens/shop/UISinglePlayGachaResultPopup.h"
#include "screens/shop/UISinglePlayShopPage.h"
#include "screens/shop/UITotalBuyDayRewardSlot.h"
#include "screens/slots/SinglePlayCurrencySlot.h"
#include "screens/slots/SinglePlayGearSlot.h"

namespace tqv {
namespace {

using platform::GameObject;
using widgets::AddButton;
using widgets::AddChild;
using widgets::AddImage;
using widgets::AddLabel;
using widgets::AddRect;
using widgets::AddScreen;

// A cost label with the controller its shortfall alert shakes.
platform::Text* AddCostLabel(GameObject& parent, const std::string& name, platform::Vector2 position,
                             platform::Animator*& controller) {
    // Returns the label and hands its animator back through the controller reference, so one call
    // fills two fields of the page. Both sit on the same object, so a trigger on the animator acts
    // on that label.
    platform::Text* label = AddLabel(parent, name, {160, 36}, position);
    controller = label->gameObject().AddComponent<platform::Animator>();
    return label;
}

// A half-transparent black panel with a caption. It starts hidden and is returned by reference so
// that the slot can keep its address and show it when its state calls for it.
GameObject& AddCover(GameObject& parent, const std::string& name, platform::Vector2 size,
                     const std::string& caption) {
    GameObject& cover = AddChild(parent, name, size);
    AddImage(cover, "image", size)->color = {0, 0, 0, 0.5f};
    AddLabel(cover, "text", size, {0, 0}, caption);
    cover.SetActive(false);
    return cover;
}

// The object name is fixed because DailyShopChore looks for redDot under the first daily slot. It
// starts hidden, so a slot that has not been marked is not claimed.
GameObject& AddRedDot(GameObject& parent, platform::Vector2 position) {
    GameObject& dot = AddChild(parent, "redDot", {24, 24}, position);
    dot.AddComponent<platform::Image>()->color = {0.9f, 0.1f, 0.1f, 1};
    dot.SetActive(false);
    return dot;
}

// A copy of a slot template under the parent, named after the field that holds it.
template <typename Slot>
Slot* AddSlot(GameObject& parent, const std::string& templateName, const std::string& name,
              platform::Vector2 position) {
    // The prototype serves only as the source of the copy and is held just for this call; the copy
    // under the parent is what remains.
    const auto prototype = platform::Templates::BuildPrototype(templateName);
    GameObject* copy = prototype ? platform::Instantiate(*prototype, &parent.transform()) : nullptr;
    // Covers both an unknown template and a failed copy. The caller's field is then null and the
    // rest of its template is still built.
    if (!copy) {
        Log::Error("shop templates: no slot template", templateName);
        return nullptr;
    }
    // Replaces the name the copy got from its template with the name given by the caller.
    copy->SetName(name);
    if (auto* rect = copy->GetComponent<platform::RectTransform>())
        rect->SetAnchoredPosition(position);
    // Null as well when the template carries no component of the requested type, and that case is
    // not logged.
    return copy->GetComponent<Slot>();
}

void BuildGoldKeyBlock(GameObject& root, UISinglePlayShopPage& page) {
    GameObject& block = AddChild(root, "blockGachaKeyGold", {600, 260}, {-320, 300});
    AddLabel(block, "title", {400, 40}, {0, 110}, "Gold Key");
    // The page keeps the button's object rather than the button itself, so the whole control can
    // be shown or hidden. GachaChore looks this name up when it tries the free draws.
    page.btnGachaKeyGoldFree =
        &AddButton(block, "btnGachaKeyGoldFree", page, &UISinglePlayShopPage::OnClickGearGachaGoldFree,
                   "Free (Ad)", {-160, 30})
             ->gameObject();
    // Placed on the same spot as the free button. Both are built active, so choosing which of the
    // two shows is left to the page.
    page.gachaKeyGoldFreeTimer = &AddChild(block, "gachaKeyGoldFreeTimer", {240, 90}, {-160, 30});
    page.textGachaKeyGoldFreeTime =
        AddLabel(*page.gachaKeyGoldFreeTimer, "textGachaKeyGoldFreeTime", {240, 40});
    AddButton(block, "btnGearGachaGoldKey", page, &UISinglePlayShopPage::OnClickGearGachaGoldKey, "Draw",
              {140, 30});
    page.imageGachaKeyGoldCostIcon = AddImage(block, "imageGachaKeyGoldCostIcon", {36, 36}, {60, -40});
    // The last argument is the page's own animator field, filled by reference; passing another
    // block's field here would make a shortfall shake the wrong price.
    page.textGachaKeyGoldCost =
        AddCostLabel(block, "textGachaKeyGoldCost", {160, -40}, page.animTextGachaKeyGold);
    page.textGachaKeyGoldCellingCount = AddLabel(block, "textGachaKeyGoldCellingCount", {560, 36}, {0, -100});
}

void BuildSilverKeyBlock(GameObject& root, UISinglePlayShopPage& page) {
    GameObject& block = AddChild(root, "blockGachaKeySilver", {600, 260}, {320, 300});
    AddLabel(block, "title", {400, 40}, {0, 110}, "Silver Key");
    page.btnGachaKeySilverFree =
        &AddButton(block, "btnGachaKeySilverFree", page, &UISinglePlayShopPage::OnClickGearGachaSilverFree,
                   "Free (Ad)", {-190, 30})
             ->gameObject();
    // As in the gold block, the countdown shares the free button's position, here at -190 to leave
    // room for three buttons in the row.
    page.gachaKeySilverFreeTimer = &AddChild(block, "gachaKeySilverFreeTimer", {240, 90}, {-190, 30});
    page.textGachaKeySilverFreeTime =
        AddLabel(*page.gachaKeySilverFreeTimer, "textGachaKeySilverFreeTime", {240, 40});
    AddButton(block, "btnGearGachaSilverKey", page, &UISinglePlayShopPage::OnClickGearGachaSilverKey, "Draw",
              {0, 30});
    page.imageGachaKeySilverCostIcon = AddImage(block, "imageGachaKeySilverCostIcon", {36, 36}, {-60, -40});
    page.textGachaKeySilverCost =
        AddCostLabel(block, "textGachaKeySilverCost", {40, -40}, page.animTextGachaKeySilver);
    AddButton(block, "btnGear10GachaSilverKey", page, &UISinglePlayShopPage::OnClickGear10GachaSilverKey,
              "Draw x10", {190, 30});
    // The tenfold draw has its own price and its own animator, so a shortfall on it does not shake
    // the single draw's label.
    page.textGacha10KeySilverCost =
        AddCostLabel(block, "textGacha10KeySilverCost", {190, -40}, page.animTextGacha10KeySilver);
}

void BuildTenBoxAndSpecialBlocks(GameObject& root, UISinglePlayShopPage& page) {
    GameObject& box = AddChild(root, "blockGacha10Box", {600, 200}, {-320, 40});
    AddLabel(box, "title", {400, 40}, {0, 80}, "Ten Box");
    // The names cross over here: the Ten Box button calls the gold key's tenfold handler, while
    // its price, animator and counter live in the page's Gacha10Box fields.
    AddButton(box, "btnGear10GachaGoldKey", page, &UISinglePlayShopPage::OnClickGear10GachaGoldKey,
              "Draw x10", {0, 10});
    page.textGacha10BoxCost = AddCostLabel(box, "textGacha10BoxCost", {160, 10}, page.animTextGacha10Box);
    page.textGacha10BoxCellingCount = AddLabel(box, "textGacha10BoxCellingCount", {560, 36}, {0, -70});

    GameObject& special = AddChild(root, "blockSpGacha", {600, 200}, {320, 40});
    AddLabel(special, "title", {400, 40}, {0, 80}, "Special");
    AddButton(special, "btnSpecialGacha", page, &UISinglePlayShopPage::OnClickSpecialGacha, "Draw",
              {-140, 10});
    // Single and tenfold draws each get a label under their own button, at -140 and 140, with
    // separate animators.
    page.textSpGachaCost = AddCostLabel(special, "textSpGachaCost", {-140, -50}, page.animTextSpGacha);
    AddButton(special, "btnSpecialGacha10", page, &UISinglePlayShopPage::OnClickSpecialGacha10, "Draw x10",
              {140, 10});
    page.textSpGacha10Cost = AddCostLabel(special, "textSpGacha10Cost", {140, -50}, page.animTextSpGacha10);
    page.textSpGachaCeilingCount = AddLabel(special, "textSpGachaCeilingCount", {560, 36}, {0, -85});
}

void BuildShopPage(GameObject& root) {
    // The component has to exist before the blocks are built, because each of them writes its
    // pointers into it and binds its buttons to it.
    auto& page = AddScreen<UISinglePlayShopPage>(root, {1280, 960}, UIhierarchy::Middle, false, true);
    // Positions count from the centre. The gold block, 600 wide at -320, spans -620 to -20 and the
    // silver one 20 to 620, both inside the page's 1280. Downwards, the key row ends at 170, the
    // second row runs from 140 to -60, and the product containers from -140 to -440.
    BuildGoldKeyBlock(root, page);
    BuildSilverKeyBlock(root, page);
    BuildTenBoxAndSpecialBlocks(root, page);
    // The refresh text is a child of this title, so hiding the title hides the text with it.
    page.titleDaily = &AddChild(root, "titleDaily", {600, 40}, {-320, -110});
    AddLabel(*page.titleDaily, "text", {300, 40}, {-150, 0}, "Daily Shop");
    page.textRefreshDaily = AddLabel(*page.titleDaily, "textRefreshDaily", {300, 40}, {150, 0});
    // Left empty here: only the transform is kept, as the parent for product slots added later.
    // DailyShopChore expects one of them under the name UIDailyProductSlot_0.
    page.dailyProductSlotContainer =
        &AddChild(root, "dailyProductSlotContainer", {600, 300}, {-320, -290}).transform();
    page.titleGold = &AddChild(root, "titleGold", {600, 40}, {320, -110});
    AddLabel(*page.titleGold, "text", {600, 40}, {0, 0}, "Gold Shop");
    page.goldProductSlotContainer =
        &AddChild(root, "goldProductSlotContainer", {600, 300}, {320, -290}).transform();
}

void BuildDailyProductSlot(GameObject& root) {
    AddRect(root, {200, 280});
    root.AddComponent<platform::Image>()->color = widgets::kFieldColor;
    auto* slot = root.AddComponent<UIDailyProductSlot>();
    slot->textProductName = AddLabel(root, "textProductName", {190, 36}, {0, 115});
    // The currency and the gear view are both created at the same position, so a product of either
    // kind can use this one template. Either field is null if its slot template could not be
    // built.
    slot->singlePlayCurrencySlot =
        AddSlot<SinglePlayCurrencySlot>(root, "SinglePlayCurrencySlot", "singlePlayCurrencySlot", {0, 20});
    slot->singlePlayGearSlot =
        AddSlot<SinglePlayGearSlot>(root, "SinglePlayGearSlot", "singlePlayGearSlot", {0, 20});
    // DailyShopChore presses this button by name to take the free offer.
    AddButton(root, "btnSlot", *slot, &UIDailyProductSlot::OnClickSlot, "Buy", {0, -95});
    slot->imagePriceCrn = AddImage(root, "imagePriceCrn", {30, 30}, {-60, -95});
    slot->textPrice = AddLabel(root, "textPrice", {120, 30}, {20, -95});
    slot->discountCover = &AddChild(root, "discountCover", {80, 30}, {60, 115});
    // Parented to the cover, so switching the cover on or off takes the discount text along.
    slot->textDiscount = AddLabel(*slot->discountCover, "textDiscount", {80, 30});
    slot->discountCover->SetActive(false);
    slot->textFreediaCooltime = AddLabel(root, "textFreediaCooltime", {190, 30}, {0, -60});
    // The label starts hidden; the field keeps the text component, so the object has to be reached
    // through gameObject().
    slot->textFreediaCooltime->gameObject().SetActive(false);
    slot->adCover = &AddCover(root, "adCover", {60, 30}, "AD");
    // As large as the slot itself, 200 by 280, so it shades the whole product, while the advert
    // cover is only a 60 by 30 badge.
    slot->disableCover = &AddCover(root, "disableCover", {200, 280}, "SOLD OUT");
    slot->redDot = &AddRedDot(root, {90, 130});
}

void BuildGoldProductSlot(GameObject& root) {
    AddRect(root, {200, 280});
    root.AddComponent<platform::Image>()->color = widgets::kFieldColor;
    auto* slot = root.AddComponent<UIGoldProductSlot>();
    slot->textProductName = AddLabel(root, "textProductName", {190, 36}, {0, 115});
    // A plain picture takes the place of the nested currency and gear slots, so this template does
    // not depend on any other. It also has no discount or cool-down text.
    slot->imageProduct = AddImage(root, "imageProduct", {120, 120}, {0, 20});
    AddButton(root, "btnSlot", *slot, &UIGoldProductSlot::OnClickSlot, "Buy", {0, -95});
    slot->imagePriceCrn = AddImage(root, "imagePriceCrn", {30, 30}, {-60, -95});
    slot->textPrice = AddLabel(root, "textPrice", {120, 30}, {20, -95});
    slot->adCover = &AddCover(root, "adCover", {60, 30}, "AD");
    slot->disableCover = &AddCover(root, "disableCover", {200, 280}, "SOLD OUT");
    slot->redDot = &AddRedDot(root, {90, 130});
}

void BuildGachaResultPopup(GameObject& root) {
    auto& popup = AddScreen<UISinglePlayGachaResultPopup>(root, {1280, 960}, UIhierarchy::High, false, true);
    // The chest holds everything shown while a result is being opened: the next and skip buttons
    // and the single result. Hiding this one object clears them all.
    GameObject& chest = AddChild(root, "chest", {1280, 960});
    popup.chest = &chest;
    popup.animChest = chest.AddComponent<platform::Animator>();
    AddButton(chest, "btnNext", popup, &UISinglePlayGachaResultPopup::OnClickNext, "Next", {0, -380});
    GameObject& result = AddChild(chest, "goResult", {600, 400}, {0, 60});
    popup.goResult = &result;
    popup.resultGrid = &AddChild(result, "resultGrid", {160, 160}, {0, 60}).transform();
    popup.textGrade = AddLabel(result, "textGrade", {560, 40}, {0, -60});
    popup.textName = AddLabel(result, "textName", {560, 40}, {0, -110});
    // Hidden until there is a result to show; the grid, name and grade inside it follow its state.
    result.SetActive(false);
    // GachaChore presses this whenever it is visible and the ten-result grid is not, so its
    // visibility decides the route the chore takes.
    popup.btnSkip10 = &AddButton(chest, "btnSkip10", popup, &UISinglePlayGachaResultPopup::OnClickSkip10,
                                 "Skip", {500, -380})
                           ->gameObject();
    // A sibling of the chest, not a child, so the grid of ten can stay on screen while the chest
    // is hidden.
    GameObject& grid = AddChild(root, "resultView10", {1280, 960});
    popup.resultView10 = &grid;
    popup.resultGrid10 = &AddChild(grid, "resultGrid10", {900, 400}, {0, 60}).transform();
    // Close belongs to UIBase, so the template argument is spelled out to bind the popup as its
    // base class; the popup's own type would not match the member's class.
    AddButton<UIBase>(grid, "btnClose", popup, &UIBase::Close, "OK", {0, -380});
    grid.SetActive(false);
}

void BuildEnergyPopup(GameObject& root) {
    auto& popup = AddScreen<UISinglePlayEnergyPopup>(root, {720, 560}, UIhierarchy::High, false, true);
    AddLabel(root, "textTitle", {600, 50}, {0, 230}, "Energy");
    popup.textDiaEnergyAmount = AddLabel(root, "textDiaEnergyAmount", {200, 40}, {-170, 120});
    popup.textDiaAmount = AddLabel(root, "textDiaAmount", {200, 40}, {-170, 70});
    // The animator goes on the diamond amount, the only label of this popup that has one. It is
    // added by hand because this label is larger than the ones AddCostLabel makes.
    popup.animTextDia = popup.textDiaAmount->gameObject().AddComponent<platform::Animator>();
    popup.textDiaEnergyCount = AddLabel(root, "textDiaEnergyCount", {200, 40}, {-170, 20});
    AddButton(root, "btnEnergyDia", popup, &UISinglePlayEnergyPopup::OnClickEnergyDia, "Diamonds",
              {-170, -70});
    // The advert column mirrors the diamond column at 170 instead of -170, with the amount and the
    // count on the same heights.
    popup.textAdEnergyAmount = AddLabel(root, "textAdEnergyAmount", {200, 40}, {170, 120});
    popup.textAdEnergyCount = AddLabel(root, "textAdEnergyCount", {200, 40}, {170, 20});
    AddButton(root, "btnEnergyAd", popup, &UISinglePlayEnergyPopup::OnClickEnergyAd, "Advert", {170, -70});
    AddButton(root, "btnEnergyCheat", popup, &UISinglePlayEnergyPopup::OnClickEnergyCheat, "Cheat",
              {-170, -200});
    AddButton<UIBase>(root, "btnClose", popup, &UIBase::Close, "Close", {170, -200});
}

void BuildBuyCurrencyConfirmPopup(GameObject& root) {
    auto& popup = AddScreen<UIBuyCurrencyConfirmPopup>(root, {640, 560}, UIhierarchy::High, false, true);
    popup.textName = AddLabel(root, "textName", {600, 50}, {0, 230});
    // Reuses the common currency slot to show what is being bought; the field stays null when that
    // template cannot be built.
    popup.singlePlayCurrencySlot =
        AddSlot<SinglePlayCurrencySlot>(root, "SinglePlayCurrencySlot", "singlePlayCurrencySlot", {0, 100});
    popup.textDesc = AddLabel(root, "textDesc", {600, 100}, {0, -30});
    popup.imagePrice = AddImage(root, "imagePrice", {36, 36}, {-60, -120});
    popup.textPrice = AddLabel(root, "textPrice", {160, 40}, {40, -120});
    AddButton(root, "btnBuy", popup, &UIBuyCurrencyConfirmPopup::OnClickBuy, "Buy", {140, -210});
    AddButton<UIBase>(root, "btnClose", popup, &UIBase::Close, "Cancel", {-140, -210});
}

void BuildDailyRefreshShopPopup(GameObject& root) {
    auto& popup = AddScreen<UIDailyRefreshShopPopup>(root, {960, 760}, UIhierarchy::High, false, true);
    AddLabel(root, "textTitle", {600, 50}, {0, 330}, "Daily Refresh Shop");
    popup.textRefreshTime = AddLabel(root, "textRefreshTime", {400, 40}, {-200, 270});
    popup.textTotalBuyDay = AddLabel(root, "textTotalBuyDay", {400, 40}, {200, 270});
    // This container is kept as a ScrollList component, unlike the one below, which is kept as a
    // bare transform, so the two are not interchangeable in the popup's code.
    popup.totalBuyDayRewardSlotContainer =
        AddChild(root, "totalBuyDayRewardSlotContainer", {900, 140}, {0, 160})
            .AddComponent<platform::ScrollList>();
    popup.dailyRefreshShopSlotContainer =
        &AddChild(root, "dailyRefreshShopSlotContainer", {900, 400}, {0, -120}).transform();
    AddButton<UIBase>(root, "btnClose", popup, &UIBase::Close, "Close", {0, -330});
}

void BuildTotalBuyDayRewardSlot(GameObject& root) {
    AddRect(root, {140, 120});
    // Only the size and the component are set up here; no child objects are made and no fields are
    // filled.
    root.AddComponent<UITotalBuyDayRewardSlot>();
}

void BuildDailyRefreshShopSlot(GameObject& root) {
    AddRect(root, {200, 260});
    auto* slot = root.AddComponent<UIDailyRefreshShopSlot>();
    // The field is a vector, and this template puts exactly one entry in it. The entry is null if
    // the currency slot could not be built, so its size alone does not prove a usable slot.
    slot->singlePlayCurrencySlots.push_back(
        AddSlot<SinglePlayCurrencySlot>(root, "SinglePlayCurrencySlot", "singlePlayCurrencySlot", {0, 40}));
    slot->iconAds = &AddChild(root, "iconAds", {40, 40}, {-70, -90});
    slot->textPrice = AddLabel(root, "textPrice", {120, 30}, {20, -90});
    slot->textValue = AddLabel(root, "textValue", {180, 30}, {0, -50});
    AddButton(root, "btnSlot", *slot, &UIDailyRefreshShopSlot::OnClickSlot, "", {0, -90});
}

}  // namespace

// The strings are the lookup keys for these builders and have to match what callers ask for,
// character by character. The shop page's and the result popup's names also begin the paths used
// by the chores.
void RegisterShopTemplates() {
    platform::Templates::Register("UISinglePlayShopPage", BuildShopPage);
    platform::Templates::Register("UIDailyProductSlot", BuildDailyProductSlot);
    platform::Templates::Register("UIGoldProductSlot", BuildGoldProductSlot);
    platform::Templates::Register("UISinglePlayGachaResultPopup", BuildGachaResultPopup);
    platform::Templates::Register("UISinglePlayEnergyPopup", BuildEnergyPopup);
    platform::Templates::Register("UIBuyCurrencyConfirmPopup", BuildBuyCurrencyConfirmPopup);
    platform::Templates::Register("UIDailyRefreshShopPopup", BuildDailyRefreshShopPopup);
    platform::Templates::Register("UITotalBuyDayRewardSlot", BuildTotalBuyDayRewardSlot);
    platform::Templates::Register("UIDailyRefreshShopSlot", BuildDailyRefreshShopSlot);
}

}  // namespace tqv
