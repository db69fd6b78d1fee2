#pragma once
// Shows the toast with a localised text.
#include <string>

namespace tqv {

class ToastMessage {
public:
    // The text of the key in the toast; nothing (logged by the UI manager) without a toast.
    static void Show(const std::string& key);
};

}  // namespace tqv
