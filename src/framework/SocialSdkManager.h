#pragma once
// Start-up of the social SDK: initialise it once per launch, report app activations, and stop game
// time while the SDK hides the game.
#include "framework/SingletonBase.h"

namespace tqv {

class SocialSdkManager : public SingletonBase<SocialSdkManager> {
public:
    void Initialize();

    static void OnSdkInitialized();
    // Hidden: time stops. Shown again: the layered time scale is applied, so a paused run stays
    // paused (only the layers decide the scale).
    static void OnHideApp(bool isGameShown);
};

}  // namespace tqv
