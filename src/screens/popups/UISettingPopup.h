#pragma once
// The settings: three volumes, vibration and the mob damage numbers, each stored at once; the
// account's number with a copy button; the privacy policy, the terms of service and the community
// invitation pages.
#include <string>

#include "account/links/ISettingPopup.h"
#include "framework/UIBase.h"

namespace platform {
class GameObject;
class Slider;
class Text;
}  // namespace platform

namespace tqv {

class UISettingPopup : public UIBase, public ISettingPopup {
public:
    static constexpr const char* kDiscordUrl = "https://discord.gg/tqv-community";

    // Set in the template.
    platform::Slider* sliderMaster = nullptr;
    platform::Slider* sliderBgm = nullptr;
    platform::Slider* sliderEff = nullptr;
    platform::GameObject* goBtnVibOn = nullptr;
    platform::GameObject* goBtnVibOff = nullptr;
    platform::GameObject* goBtnDmgTextOn = nullptr;
    platform::GameObject* goBtnDmgTextOff = nullptr;
    platform::Text* textId = nullptr;
    std::string ppUrl;
    std::string toSUrl;

    void OnCreated() override {}
    void OnDestroyed() override {}
    void OnOpen() override;

    void OnChangeMaster();
    void OnChangeBgm();
    void OnChangeEff();
    void OnClickVib();
    void OnClickDmgText();
    void OnClickPP();
    void OnClickToS();
    void OnClickCopyId();
    void OnClickDiscord();

private:
    float master = 0.5f;
    float bgm = 0.5f;
    float eff = 0.5f;
    int vib = 1;
    int dmgText = 1;
};

}  // namespace tqv
