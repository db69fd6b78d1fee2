#pragma once
// Developer switches of the build. Release builds never set ActiveCheat.
namespace tqv {

struct GameSettings {
    static inline bool ActiveCheat = false;
};

}  // namespace tqv
