#pragma once
// Registers the scenes and templates of the tools the game's own flow never opens: the sandbox
// cube-map editor and the land tile map.
namespace tqv {

void RegisterSandboxContent();

}  // namespace tqv
