#pragma once
// Where a screen is placed: under which screen parent (the one of the current scene, or the one that
// survives scene loads) and in which of the parent's four layer objects, found by these names.
#include <string>

namespace tqv {

enum class UIType { Scene = 0, DontDestroy = 1 };

enum class UIhierarchy { Low = 0, Middle = 1, High = 2, Pop = 3 };

inline constexpr UIhierarchy kAllUIhierarchies[] = {UIhierarchy::Low, UIhierarchy::Middle, UIhierarchy::High,
                                                    UIhierarchy::Pop};

inline std::string UITypeName(UIType type) {
    return type == UIType::Scene ? "Scene" : "DontDestroy";
}

inline std::string UIhierarchyName(UIhierarchy hierarchy) {
    switch (hierarchy) {
        case UIhierarchy::Low:
            return "Low";
        case UIhierarchy::Middle:
            return "Middle";
        case UIhierarchy::High:
            return "High";
        case UIhierarchy::Pop:
            return "Pop";
    }
    return {};
}

}  // namespace tqv
