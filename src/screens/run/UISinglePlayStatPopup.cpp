/*
 * Turns each stat into text once per opening, with a prefix or suffix marking multipliers ("x")
 * and percentages ("%"). OnOpen reads StatManager and sends each value through Show, which formats
 * it with FloatText and skips rows the template leaves unset.
 */
#include "screens/run/UISinglePlayStatPopup.h"

#include <charconv>
#include <cmath>
#include <string>

#include "battle/StatManager.h"
#include "platform/Text.h"

namespace tqv {
namespace {

// The shortest text that reads back as the same float ("12.5", "1.2", "100"); "NaN" and the
// infinities by name.
std::string FloatText(float value) {
    // NaN and the infinities are handled first because std::to_chars would spell them "nan" and
    // "inf".
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    char buffer[32];
    // Picks the shorter of plain and exponent notation, so 100000 comes out as "1e+05". The
    // shortest form of a float fits easily in 32 characters. No terminating zero is written, hence
    // the string is built up to result.ptr.
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return std::string(buffer, result.ptr);
}

// The value is printed unscaled: 12.5 with "%" reads "12.5%", and 1.2 with "x" reads "x1.2".
void Show(platform::Text* text, const char* prefix, float value, const char* suffix) {
    if (text)
        text->text = prefix + FloatText(value) + suffix;
}

}  // namespace

void UISinglePlayStatPopup::OnOpen() {
    UIBase::OnOpen();
    const StatManager& stats = StatManager::Instance();
    Show(textDamage, "", stats.Damage(), "");
    Show(textCriticalChance, "", stats.CriticalChance(), "%");
    Show(textCriticalDamage, "x", stats.CriticalDamage(), "");
    Show(textHealth, "", stats.Health(), "");
    Show(textDefense, "", stats.Defense(), "");
    Show(textSpeed, "", stats.Speed(), "");
    Show(textMeatHealRate, "", stats.MeatHealRate(), "%");
    Show(textMeatHealAbs, "", stats.MeatHealAbs(), "");
    Show(textSkillSize, "x", stats.SkillSize(), "");
    Show(textCooltime, "x", stats.Cooltime(), "");
    Show(textCCDurationRate, "x", stats.CCDurationRate(), "");
    Show(textDefenseRate, "", stats.DefenseRate(), "%");
    Show(textLifeSteal, "", stats.LifeSteal(), "%");
    Show(textKnockbackRate, "x", stats.KnockbackRate(), "");
    Show(textRangeRate, "x", stats.RangeRate(), "");
    Show(textDurationRate, "x", stats.DurationRate(), "");
    Show(textHealthRegen, "", stats.HealthRegen(), "%");
}

}  // namespace tqv
