/*
 * Keeps the popup's controls, its cached values and the stored preferences in step. OnOpen reads
 * the preferences into the members and sets the controls from them. Each change handler then
 * updates its member, saves it, and for volumes passes the result on to SoundManager. The master
 * volume is a factor on the other two, so the handlers depend on all three members being loaded.
 */
#include "screens/popups/UISettingPopup.h"

#include "account/MyPlayer.h"
#include "framework/MyPlayerPrefs.h"
#include "framework/PlayerPrefsKey.h"
#include "framework/SoundManager.h"
#include "platform/Clipboard.h"
#include "platform/ExternalUrl.h"
#include "platform/GameObject.h"
#include "platform/Slider.h"
#include "platform/Text.h"
#include "screens/common/ToastMessage.h"

namespace tqv {
namespace {

// Exactly one of the two objects is active: the first for a value other than 0, the second for 0.
void ShowPair(platform::GameObject* on, platform::GameObject* off, int value) {
    if (on)
        on->SetActive(value != 0);
    if (off)
        off->SetActive(value == 0);
}

// Handlers pass the current member as the fallback, so a template without that slider keeps the
// stored volume.
float SliderValue(const platform::Slider* slider, float fallback) {
    return slider ? slider->Value() : fallback;
}

// Set without notifying, so that opening stores nothing.
void SetSlider(platform::Slider* slider, float value) {
    if (slider)
        slider->SetValueWithoutNotify(value);
}

}  // namespace

void UISettingPopup::OnOpen() {
    UIBase::OnOpen();
    // All three volumes are loaded before any handler needs them, since a change to one slider
    // multiplies it by the value of another.
    master = MyPlayerPrefs::GetFloat(PlayerPrefsKey::VolumeMaster, PlayerPrefsKey::VolumeDefault);
    bgm = MyPlayerPrefs::GetFloat(PlayerPrefsKey::VolumeBgm, PlayerPrefsKey::VolumeDefault);
    eff = MyPlayerPrefs::GetFloat(PlayerPrefsKey::VolumeEff, PlayerPrefsKey::VolumeDefault);
    SetSlider(sliderMaster, master);
    SetSlider(sliderBgm, bgm);
    SetSlider(sliderEff, eff);
    vib = MyPlayerPrefs::GetInt(PlayerPrefsKey::Vibration, PlayerPrefsKey::VibrationDefault);
    dmgText = MyPlayerPrefs::GetInt(PlayerPrefsKey::DamageText, PlayerPrefsKey::DamageTextDefault);
    ShowPair(goBtnVibOn, goBtnVibOff, vib);
    ShowPair(goBtnDmgTextOn, goBtnDmgTextOff, dmgText);
    const MyPlayerSpecComponent* spec = MyPlayer::IsReady() ? MyPlayer::Instance().Spec() : nullptr;
    // The number reads 0 while the account is not ready.
    if (textId)
        textId->text = std::to_string(spec ? spec->NumberId() : 0);
}

void UISettingPopup::OnChangeMaster() {
    master = SliderValue(sliderMaster, master);
    MyPlayerPrefs::SetFloat(PlayerPrefsKey::VolumeMaster, master);
    // Master scales each channel, so all of them are sent again: with master 0.5 and bgm 0.8 the
    // Bgm channel gets 0.4. Only the plain slider value is stored, never the product.
    SoundManager::SetVolume(SoundChannel::Bgm, master * bgm);
    SoundManager::SetVolume(SoundChannel::UI, master * eff);
    SoundManager::SetVolume(SoundChannel::Effect, master * eff);
}

void UISettingPopup::OnChangeBgm() {
    bgm = SliderValue(sliderBgm, bgm);
    MyPlayerPrefs::SetFloat(PlayerPrefsKey::VolumeBgm, bgm);
    SoundManager::SetVolume(SoundChannel::Bgm, master * bgm);
}

void UISettingPopup::OnChangeEff() {
    eff = SliderValue(sliderEff, eff);
    MyPlayerPrefs::SetFloat(PlayerPrefsKey::VolumeEff, eff);
    // One slider drives two channels, UI and Effect, which get the same product.
    SoundManager::SetVolume(SoundChannel::UI, master * eff);
    SoundManager::SetVolume(SoundChannel::Effect, master * eff);
}

void UISettingPopup::OnClickVib() {
    // A stored value other than 0 counts as on and turns to 0, so after a click the value is 0 or
    // 1.
    vib = vib == 0 ? 1 : 0;
    ShowPair(goBtnVibOn, goBtnVibOff, vib);
    MyPlayerPrefs::SetInt(PlayerPrefsKey::Vibration, vib);
}

void UISettingPopup::OnClickDmgText() {
    dmgText = dmgText == 0 ? 1 : 0;
    ShowPair(goBtnDmgTextOn, goBtnDmgTextOff, dmgText);
    MyPlayerPrefs::SetInt(PlayerPrefsKey::DamageText, dmgText);
}

void UISettingPopup::OnClickPP() {
    platform::ExternalUrl::Open(ppUrl);
}

void UISettingPopup::OnClickToS() {
    platform::ExternalUrl::Open(toSUrl);
}

void UISettingPopup::OnClickCopyId() {
    // Copies the number as it is shown, so what lands on the clipboard is the text OnOpen wrote.
    platform::Clipboard::SetText(textId ? textId->text : std::string());
    ToastMessage::Show("SettingPopup_CopyId");
}

void UISettingPopup::OnClickDiscord() {
    platform::ExternalUrl::Open(kDiscordUrl);
}

}  // namespace tqv
