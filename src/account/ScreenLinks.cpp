/*
 * Holds the one map of bindings, keyed by interface type name, and registers its clearing with the
 * Game reset stage.
 */
#include "account/ScreenLinks.h"

#include "base/ResetRegistry.h"

namespace tqv {
namespace {

const base::JoinsReset joinsReset{base::ResetStage::Game, "tqv::ScreenLinks", &ScreenLinks::Reset};

}  // namespace

std::map<std::string, std::shared_ptr<void>>& ScreenLinks::Bindings() {
    static std::map<std::string, std::shared_ptr<void>> bindings;
    return bindings;
}

void ScreenLinks::Reset() {
    Bindings().clear();
}

}  // namespace tqv
