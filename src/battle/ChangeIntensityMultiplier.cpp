/*
 * Keeps one shared ambient value that begins at 1, falls to 0 once the component starts and
 * returns to 1 through the registered reset.
 */
#include "battle/ChangeIntensityMultiplier.h"

#include "base/ResetRegistry.h"

namespace tqv {
namespace {

float ambientIntensity = 1;

const base::JoinsReset joins{base::ResetStage::Game, "ChangeIntensityMultiplier",
                             &ChangeIntensityMultiplier::Reset};

}  // namespace

float ChangeIntensityMultiplier::AmbientIntensity() {
    return ambientIntensity;
}

void ChangeIntensityMultiplier::Reset() {
    ambientIntensity = 1;
}

void ChangeIntensityMultiplier::Start() {
    ambientIntensity = 0;
}

}  // namespace tqv
