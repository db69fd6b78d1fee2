#pragma once
// Assets and the addressable loader: groups of assets carry a label and are listed in the manifest
// under content/assets/groups/ (AssetManifest.h); loads complete on a later frame.
#include "platform/AssetLoadOperation.h"
#include "platform/AssetLoader.h"
#include "platform/AudioClip.h"
#include "platform/SettingsAsset.h"
#include "platform/SettingsAssets.h"
#include "platform/Sprite.h"
#include "platform/SpriteAtlas.h"
#include "platform/TextAsset.h"
#include "platform/Texture.h"
