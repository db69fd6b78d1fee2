#pragma once
// Registers the sandbox editor's scene and templates.
namespace tqv {

void RegisterSandboxEditorContent();

}  // namespace tqv
