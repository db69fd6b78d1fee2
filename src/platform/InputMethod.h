#pragma once
// The device's input method (IME) as the game drives it: whether text composition is allowed,
// and which input field is being edited. The window sets the edited field when a field takes or
// loses the keyboard focus; screens read it to switch composition off while a field is edited.
// The composition string is the text the input method is still composing (not yet typed into the
// field); it is empty while composition is off.
#include <string>

#include "platform/Object.h"

namespace platform {

class InputField;

enum class ImeCompositionMode { Auto, On, Off };

class InputMethod {
public:
    static ImeCompositionMode CompositionMode();
    static void SetCompositionMode(ImeCompositionMode mode);

    // The field being edited; none when no field is.
    static InputField* EditedField();
    static void SetEditedField(InputField* field);

    static const std::string& CompositionString();
    static void SetCompositionString(const std::string& text);

    // Automatic composition and no edited field; for tests.
    static void Reset();
};

}  // namespace platform
