#pragma once
// Layered time scale: each feature pushes its factor on its own layer and pops it later; the engine's
// time scale is the product of the newest factor of every layer, so features never undo each other.
// Layers are created on first use and never removed.
#include <map>
#include <vector>

namespace tqv {

class TimeScale {
public:
    // Product over the layers (ascending) of each non-empty layer's top factor; 1 when all are empty.
    static float CurrentScale();
    static std::vector<float>& GetList(int layer);
    static void Push(int layer, float scale);
    // Nothing happens for an empty or unknown layer.
    static void Pop(int layer);
    // Empties every layer and applies the result (scale 1).
    static void Reset();
    static void UpdateTimeScale();

private:
    static inline std::map<int, std::vector<float>> times_;
};

}  // namespace tqv
