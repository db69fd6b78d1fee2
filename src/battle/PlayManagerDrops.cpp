#include "battle/PlayManager.h"

namespace tqv {

void PlayManager::DieDummy(Mob*, bool) {}
void PlayManager::MakeExp(int, const platform::Vector3&, bool) {}
void PlayManager::MakeExp(Mob*) {}
void PlayManager::MakeRandomExp(const platform::Vector3&, float, float, int, int) {}
void PlayManager::MakeGold(const platform::Vector3&, float) {}
void PlayManager::MakeBox(const platform::Vector3&) {}
void PlayManager::MakePotion(const platform::Vector3&) {}
void PlayManager::MakeMagnet(const platform::Vector3&) {}
void PlayManager::SpawnItem() {}
void PlayManager::RemoveItem(Item*) {}
void PlayManager::RemoveExp(SinglePlayExp*) {}
void PlayManager::RemoveGoldBox(SinglePlayGoldBox*) {}
void PlayManager::MagnetAllExps(SinglePlayer*) {}

}  // namespace tqv
