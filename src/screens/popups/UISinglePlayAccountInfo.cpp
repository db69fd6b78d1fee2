/*
 * Shows account values read from MyPlayer and the data tables, and remembers the last ones in the
 * cur members. OnCreated writes the starting values without animation; Refresh compares new values
 * with the remembered ones and starts a count-up routine for those that grew. Each of the four
 * animated values has its own routine handle, so they count independently. Update handles only the
 * energy countdown and the moment a point falls due. The helpers above the class methods return 0
 * or empty when the account or the tables are not ready, so the bar can be drawn at any time.
 */
#include "screens/popups/UISinglePlayAccountInfo.h"

#include <optional>

#include "account/MyPlayer.h"
#include "account/ScreenLinks.h"
#include "account/links/ISinglePlayEnergyPopup.h"
#include "base/InvariantFormat.h"
#include "data/DataManager.h"
#include "network/ApiNetworkManager.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/Slider.h"
#include "platform/Text.h"
#include "platform/Time.h"
#include "screens/common/TimeSpanText.h"

namespace tqv {
namespace {

MyPlayerSpecComponent* Spec() {
    return MyPlayer::IsReady() ? MyPlayer::Instance().Spec() : nullptr;
}

int Level() {
    const MyPlayerSpecComponent* spec = Spec();
    return spec ? spec->Level() : 0;
}

// The table gives the total exp at which a level starts, not the exp needed within it.
std::int64_t LevelStartExp(int level) {
    const DataManager* tables = DataManager::Instance();
    return tables ? tables->AccountLevel().GetExpByLevel(level) : 0;
}

// The exp needed from the start of the level to the next one; 0 at the top level.
std::int64_t LevelSpan(int level) {
    return LevelStartExp(level + 1) - LevelStartExp(level);
}

// Exp on the account is a running total, so the start of the level is taken off: with a level
// starting at 300, a total of 350 gives 50.
std::int64_t ExpInLevel() {
    const MyPlayerSpecComponent* spec = Spec();
    return spec ? spec->Exp() - LevelStartExp(spec->Level()) : 0;
}

std::int64_t NowEnergy() {
    const MyPlayerSpecComponent* spec = Spec();
    return spec ? spec->NowEnergy() : 0;
}

std::int64_t MaxEnergy() {
    const MyPlayerSpecComponent* spec = Spec();
    return spec ? spec->MaxEnergy() : 0;
}

std::int64_t Owned(CurrencyType type) {
    const MyPlayerCurrencyComponent* currency =
        MyPlayer::IsReady() ? MyPlayer::Instance().Currency() : nullptr;
    const PlayerCurrency* held = currency ? currency->GetByCurrencyType(type) : nullptr;
    return held ? held->Amount() : 0;
}

std::optional<DateTime> NextEnergyAt() {
    const MyPlayerSpecComponent* spec = Spec();
    // Empty both when no account is ready and when no energy point is pending.
    return spec ? spec->NextUpdateAt() : std::nullopt;
}

// The time to the next energy point in the default form; empty when none is pending.
std::string RemainingText() {
    const std::optional<DateTime> next = NextEnergyAt();
    if (!next || !ApiNetworkManager::Exists())
        return {};
    return TimeSpanText::Default(*next - ApiNetworkManager::Instance().ServerTime());
}

void SetText(platform::Text* text, const std::string& value) {
    if (text)
        text->text = value;
}

void RaiseAnim(platform::Animator* anim, const std::string& key, bool on) {
    if (anim)
        anim->SetBool(key, on);
}

}  // namespace

void UISinglePlayAccountInfo::OnCreated() {
    // These are the values the first Refresh compares with; a value that has not grown since then
    // is written without a count-up.
    curLevel = Level();
    curExp = ExpInLevel();
    curEnergy = NowEnergy();
    curDia = Owned(CurrencyType::Diamond);
    curGold = Owned(CurrencyType::Gold);
    SetText(textGold, base::FormatGrouped(curGold));
    SetText(textDia, base::FormatGrouped(curDia));
    SetText(textLevel, std::to_string(curLevel));
    SetGauge(curExp, curLevel);
    SetText(textPStone, base::FormatGrouped(Owned(CurrencyType::PotentialStone)));
    SetText(textEnergy, EnergyText(curEnergy));
    SetText(textEnergyTime, RemainingText());
    ShowPStoneInfo(false);
}

void UISinglePlayAccountInfo::Update() {
    const std::optional<DateTime> next = NextEnergyAt();
    // With no point pending there is nothing to count down, and the texts stay as last written.
    if (!next)
        return;
    if (ApiNetworkManager::Exists()) {
        const DateTime now = ApiNetworkManager::Instance().ServerTime();
        // A point due exactly now still counts as waiting and shows a zero remainder; the
        // recalculation starts on a later frame.
        if (*next >= now) {
            SetText(textEnergyTime, TimeSpanText::MinutesSeconds(*next - now));
            return;
        }
    }
    // Reached when the due time has passed or there is no network manager to give the time. The
    // energy is recalculated first, because both texts below read its result.
    if (MyPlayerSpecComponent* spec = Spec())
        spec->CalculateEnergy();
    SetText(textEnergy, EnergyText(NowEnergy()));
    SetText(textEnergyTime, RemainingText());
}

void UISinglePlayAccountInfo::Refresh() {
    const int level = Level();
    const std::int64_t nextExp = ExpInLevel();
    const std::int64_t energy = NowEnergy();
    const std::int64_t dia = Owned(CurrencyType::Diamond);
    const std::int64_t gold = Owned(CurrencyType::Gold);
    // A hidden bar runs no routines: it shows the new values at once.
    const bool live = gameObject().ActiveInHierarchy();
    // The level number changes at once, while the gauge waits for startAnimDelay before it moves.
    SetText(textLevel, std::to_string(level));
    if (live && curExp < nextExp)
        StartCount(corLevel, PlayAnimLevel(curLevel, level, curExp, nextExp, animLevel));
    else
        SetGauge(nextExp, level);
    if (live && curEnergy < energy)
        StartCount(corEnergy, PlayAnimCrn(curEnergy, energy, animEnergy, textEnergy, MaxEnergy()));
    else
        SetText(textEnergy, EnergyText(energy));
    SetText(textEnergyTime, RemainingText());
    if (live && curDia < dia)
        StartCount(corDia, PlayAnimCrn(curDia, dia, animDia, textDia, 0));
    else
        SetText(textDia, base::FormatGrouped(dia));
    if (live && curGold < gold)
        StartCount(corGold, PlayAnimCrn(curGold, gold, animGold, textGold, 0));
    else
        SetText(textGold, base::FormatGrouped(gold));
    SetText(textPStone, base::FormatGrouped(Owned(CurrencyType::PotentialStone)));
    // Stored right away although counts may still be running: the routines hold their own start
    // and end values. A Refresh in the middle of a count from 100 to 200 therefore starts the next
    // one at 200.
    curLevel = level;
    curExp = nextExp;
    curEnergy = energy;
    curDia = dia;
    curGold = gold;
}

void UISinglePlayAccountInfo::ShowPStoneInfo(bool isShow) {
    // The two displays share one place, so one is hidden whenever the other is shown.
    if (potentialStoneInfo)
        potentialStoneInfo->SetActive(isShow);
    if (energyInfo)
        energyInfo->SetActive(!isShow);
}

void UISinglePlayAccountInfo::OnClickEnergy() {
    ScreenLinks::Open<ISinglePlayEnergyPopup>();
}

void UISinglePlayAccountInfo::StartCount(platform::RoutineHandle& running, platform::Routine routine) {
    // The old count is stopped first, or two routines would write the same text in turn. The new
    // one clears the animator flag at its end.
    StopRoutine(running);
    running = StartRoutine(std::move(routine));
}

platform::Routine UISinglePlayAccountInfo::PlayAnimCrn(std::int64_t cur, std::int64_t next,
                                                       platform::Animator* anim, platform::Text* text,
                                                       std::int64_t max) {
    // max only selects the form; the cap itself is read afresh for each text, so a change during
    // the count shows up.
    const auto shown = [max](std::int64_t value) {
        return max > 0 ? std::to_string(value) + "/" + std::to_string(MaxEnergy())
                       : base::FormatGrouped(value);
    };
    co_await platform::WaitForSeconds{startAnimDelay};
    RaiseAnim(anim, animKey, true);
    double value = static_cast<double>(cur);
    // Units per second, so the count takes about animDelay seconds whatever the difference: 100 to
    // 400 in 1 s adds 30 in a frame of 0.1 s. An animDelay of 0 or less counts as 1 s.
    const double speed = static_cast<double>(next - cur) / (animDelay > 0 ? animDelay : 1.0f);
    while (value < static_cast<double>(next)) {
        SetText(text, shown(static_cast<std::int64_t>(value)));
        value += speed * platform::Time::DeltaTime();
        co_await platform::WaitForFrame{};
    }
    // The loop ends at or past the target without showing it, so the exact value is written here.
    SetText(text, shown(next));
    RaiseAnim(anim, animKey, false);
}

platform::Routine UISinglePlayAccountInfo::PlayAnimLevel(int fromLevel, int toLevel, std::int64_t fromExp,
                                                         std::int64_t toExp, platform::Animator* anim) {
    co_await platform::WaitForSeconds{startAnimDelay};
    RaiseAnim(anim, animKey, true);
    const float duration = animDelay > 0 ? animDelay : 1.0f;
    double value = static_cast<double>(fromExp);
    if (fromLevel == toLevel) {
        const double speed = static_cast<double>(toExp - fromExp) / duration;
        while (value < static_cast<double>(toExp)) {
            SetGauge(static_cast<std::int64_t>(value), fromLevel);
            value += speed * platform::Time::DeltaTime();
            co_await platform::WaitForFrame{};
        }
        SetGauge(toExp, fromLevel);
    } else {
        const std::int64_t firstSpan = LevelSpan(fromLevel);
        // The speed covers the rest of the old level plus the exp in the new one. With a span of
        // 200, going from 50 to 80 runs 150 + 80 = 230 in one duration. Levels skipped in between
        // are not played.
        const double speed = static_cast<double>(firstSpan - fromExp + toExp) / duration;
        while (value < static_cast<double>(firstSpan)) {
            SetGauge(static_cast<std::int64_t>(value), fromLevel);
            value += speed * platform::Time::DeltaTime();
            co_await platform::WaitForFrame{};
        }
        // The new level's gauge starts from empty; whatever the last step added beyond the old
        // span is dropped.
        value = 0;
        while (value < static_cast<double>(toExp)) {
            SetGauge(static_cast<std::int64_t>(value), toLevel);
            value += speed * platform::Time::DeltaTime();
            co_await platform::WaitForFrame{};
        }
        SetGauge(toExp, toLevel);
    }
    RaiseAnim(anim, animKey, false);
}

// The top level has no span: its gauge reads full rather than dividing by zero.
void UISinglePlayAccountInfo::SetGauge(std::int64_t expInLevel, int level) {
    if (!gaugeExp)
        return;
    // The gauge takes a fraction from 0 to 1: 50 exp into a span of 200 gives 0.25.
    const std::int64_t span = LevelSpan(level);
    gaugeExp->SetValue(
        span > 0 ? static_cast<float>(static_cast<double>(expInLevel) / static_cast<double>(span)) : 1.0f);
}

std::string UISinglePlayAccountInfo::EnergyText(std::int64_t energy) const {
    return std::to_string(energy) + "/" + std::to_string(MaxEnergy());
}

}  // namespace tqv
