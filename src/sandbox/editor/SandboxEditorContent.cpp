#include "sandbox/editor/SandboxEditorContent.h"

namespace tqv {

void RegisterSandboxEditorContent() {}

}  // namespace tqv
