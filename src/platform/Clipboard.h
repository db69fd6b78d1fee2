#pragma once
// The system clipboard. On this machine it is the process's own copy buffer; a window backend may
// install a writer that hands the text on to the desktop's clipboard as well.
#include <functional>
#include <string>

namespace platform {

class Clipboard {
public:
    using Writer = std::function<void(const std::string& text)>;

    static void SetText(const std::string& text);
    // The text last set; empty before the first.
    static std::string GetText();
    // Replaces the writer (nullptr: the copy buffer only).
    static void SetWriter(Writer writer);
};

}  // namespace platform
