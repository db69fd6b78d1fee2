#pragma once
// Application-wide notices from the window or the device: focus gained or lost, quitting, and the
// audio output configuration changing. The window layer (or a test) raises them; listeners remove
// themselves when they go away.
#include "base/ResetRegistry.h"
#include "platform/Event.h"

namespace platform {

class Application {
public:
    static bool IsFocused() { return State().focused; }
    // Raises FocusChanged when the focus really changes.
    static void SetFocused(bool focused) {
        if (State().focused == focused)
            return;
        State().focused = focused;
        FocusChanged().Invoke(focused);
    }
    static Event<bool>& FocusChanged() { return State().focusChanged; }
    static Event<>& Quitting() { return State().quitting; }

    // Argument: whether the output device changed.
    static Event<bool>& AudioConfigurationChanged() { return State().audioConfigurationChanged; }
    static int AudioDspBufferSize() { return State().dspBufferSize; }
    // Re-opens the audio output with the given buffer size; the window backend reads it.
    static void ResetAudioConfiguration(int dspBufferSize) { State().dspBufferSize = dspBufferSize; }

    // Back to a focused application without listeners; for tests.
    static void Reset() { State() = {}; }

private:
    struct Data {
        bool focused = true;
        int dspBufferSize = 1024;
        Event<bool> focusChanged;
        Event<> quitting;
        Event<bool> audioConfigurationChanged;
    };
    static Data& State() {
        static Data data;
        return data;
    }
};

inline const tqv::base::JoinsReset applicationJoinsReset{tqv::base::ResetStage::Engine,
                                                         "platform::Application", &Application::Reset};

}  // namespace platform
