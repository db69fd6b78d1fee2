#pragma once
// Templates of the gear, currency, gacha result and gear effect slots.
namespace tqv {

void RegisterSlotTemplates();

}  // namespace tqv
