#pragma once
// Audio sources and the output backend: silent when headless (it only tracks what plays),
// SDL2 in a window.
#include "platform/AudioBackend.h"
#include "platform/AudioMixerGroup.h"
#include "platform/AudioSource.h"
#include "platform/SilentAudioBackend.h"
