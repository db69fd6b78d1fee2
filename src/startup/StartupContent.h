#pragma once
// Registers everything the start-up flow builds by name: the framework's settings-asset loaders
// and templates, the start-up popups, the "LoadingPage" template, the scenes "TQVLoadingScene"
// and "TQVMainScene", and the text table's source. Call once before the first scene loads.
namespace tqv {

void RegisterStartupContent();

}  // namespace tqv
