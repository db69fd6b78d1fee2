#pragma once
// The per-frame hooks a component class overrides, found at compile time when the component is
// added: `&T::Update` names Component::Update exactly when T inherits it unchanged. A hook that T
// overrides (or hides from view, privately or by an overload) counts as overridden, so the engine
// may call an empty hook but never skips a real one.
#include <cstdint>
#include <type_traits>

namespace platform {

class Component;

enum class FrameHook : std::uint8_t { Update, FixedUpdate, LateUpdate };
inline constexpr int kFrameHookCount = 3;

using FrameHookMask = std::uint8_t;

constexpr FrameHookMask MaskOf(FrameHook hook) {
    return static_cast<FrameHookMask>(1u << static_cast<unsigned>(hook));
}

template <typename T>
constexpr FrameHookMask OverriddenFrameHooks() {
    using Inherited = void (Component::*)();
    FrameHookMask mask = 0;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::Update), Inherited>; })
        mask |= MaskOf(FrameHook::Update);
    if constexpr (!requires { requires std::is_same_v<decltype(&T::FixedUpdate), Inherited>; })
        mask |= MaskOf(FrameHook::FixedUpdate);
    if constexpr (!requires { requires std::is_same_v<decltype(&T::LateUpdate), Inherited>; })
        mask |= MaskOf(FrameHook::LateUpdate);
    return mask;
}

}  // namespace platform
