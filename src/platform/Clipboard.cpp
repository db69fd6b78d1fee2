/*
 * Keeps the copied text and an optional writer in one static state, which the engine reset stage
 * replaces with an empty one.
 */
#include "platform/Clipboard.h"

#include "base/ResetRegistry.h"

namespace platform {
namespace {

struct State {
    std::string text;
    Clipboard::Writer writer;
};

State& Current() {
    static State state;
    return state;
}

const tqv::base::JoinsReset joinsReset{tqv::base::ResetStage::Engine, "platform::Clipboard",
                                       [] { Current() = State{}; }};

}  // namespace

void Clipboard::SetText(const std::string& text) {
    Current().text = text;
    // The text is stored first, so GetText called from the writer already returns it.
    if (const Writer& writer = Current().writer)
        writer(text);
}

std::string Clipboard::GetText() {
    return Current().text;
}

void Clipboard::SetWriter(Writer writer) {
    Current().writer = std::move(writer);
}

}  // namespace platform
