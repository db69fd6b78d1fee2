#pragma once
// Registers the sound templates: "SoundManager" (the manager with its "AudioListener" child) and
// "Sound" (one pooled positional sound object).
namespace tqv {

void RegisterSoundTemplates();

}  // namespace tqv
