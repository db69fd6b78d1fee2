#pragma once
// Templates and links of the run's box draw, pause, stat and unit-select popups and the off-screen indicator.
namespace tqv {

void RegisterRunPopupScreens();

}  // namespace tqv
