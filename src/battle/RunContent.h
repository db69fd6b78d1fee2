#pragma once
// The run's content: the battle scene "SingleModeScene", the stage maps (one asset group per map
// key, each holding the map's template), the boss-warning effect of "IngameRes", and the link
// through which the reply handlers reach the live run manager.
namespace tqv {

void RegisterRunContent();

}  // namespace tqv
