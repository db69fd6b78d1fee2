/*
 * Calls the register functions for the cubes, the sandbox editor and the tile map in turn.
 */
#include "sandbox/SandboxContent.h"

#include "sandbox/cubes/CubeContent.h"
#include "sandbox/editor/SandboxEditorContent.h"
#include "sandbox/tilemap/TileMapContent.h"

namespace tqv {

void RegisterSandboxContent() {
    RegisterCubeContent();
    RegisterSandboxEditorContent();
    RegisterTileMapContent();
}

}  // namespace tqv
