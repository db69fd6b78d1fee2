#pragma once
// Registers the templates of the framework's own screens and of the screen parent ("UIParent").
namespace tqv {

void RegisterFrameworkTemplates();

}  // namespace tqv
