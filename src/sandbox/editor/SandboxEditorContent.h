#pragma once
// Registers the sandbox editor's scene and templates.
namespace tqv {

// The sandbox editor's scene.
inline constexpr const char* kSandboxScene = "Sandbox";

void RegisterSandboxEditorContent();

}  // namespace tqv
