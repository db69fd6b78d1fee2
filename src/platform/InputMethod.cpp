/*
 * Holds the composition mode, the edited field and the composition text in one function-local
 * state that the static methods share. The mode governs the text: turning composition Off clears
 * it, and text set while it is Off is ignored. Reset puts back the defaults and also joins the
 * reset registry.
 */
#include "platform/InputMethod.h"

#include "base/ResetRegistry.h"
#include "platform/InputField.h"

namespace platform {
namespace {

struct State {
    ImeCompositionMode mode = ImeCompositionMode::Auto;
    Handle<InputField> edited;
    std::string composition;
};

State& Current() {
    static State state;
    return state;
}

}  // namespace

ImeCompositionMode InputMethod::CompositionMode() {
    return Current().mode;
}

void InputMethod::SetCompositionMode(ImeCompositionMode mode) {
    Current().mode = mode;
    if (mode == ImeCompositionMode::Off)
        Current().composition.clear();
}

InputField* InputMethod::EditedField() {
    // Handles read none once their object is destroyed, so ask again rather than keep the pointer.
    return Current().edited.Get();
}

void InputMethod::SetEditedField(InputField* field) {
    Current().edited = Handle<InputField>(field);
}

const std::string& InputMethod::CompositionString() {
    return Current().composition;
}

void InputMethod::SetCompositionString(const std::string& text) {
    if (Current().mode != ImeCompositionMode::Off)
        Current().composition = text;
}

void InputMethod::Reset() {
    Current() = {};
}

namespace {

const tqv::base::JoinsReset joinsReset{tqv::base::ResetStage::Engine, "platform::InputMethod",
                                       &InputMethod::Reset};

}  // namespace

}  // namespace platform
