#pragma once
// Registers the templates of the sandbox's cube kinds.
namespace tqv {

void RegisterCubeContent();

}  // namespace tqv
