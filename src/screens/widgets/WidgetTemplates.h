#pragma once
// Templates of the small widgets that screens place where they need them.
namespace tqv {

void RegisterWidgetTemplates();

}  // namespace tqv
