#include "platform/InputMethod.h"

#include "base/ResetRegistry.h"
#include "platform/InputField.h"

namespace platform {
namespace {

struct State {
    ImeCompositionMode mode = ImeCompositionMode::Auto;
    Handle<InputField> edited;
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
}

InputField* InputMethod::EditedField() {
    return Current().edited.Get();
}

void InputMethod::SetEditedField(InputField* field) {
    Current().edited = Handle<InputField>(field);
}

void InputMethod::Reset() {
    Current() = {};
}

namespace {

const tqv::base::JoinsReset joinsReset{tqv::base::ResetStage::Engine, "platform::InputMethod",
                                       &InputMethod::Reset};

}  // namespace

}  // namespace platform
