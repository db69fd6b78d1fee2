#pragma once
// Developer switches of the build. Release builds never set ActiveCheat.
namespace tqv {

struct GameSettings {
    static inline bool ActiveCheat = false;
    // Unattended play (tqv --autoplay): the run's unit walks and picks its skills by itself.
    static inline bool AutoPlay = false;
};

}  // namespace tqv
