#pragma once
// A multicast callback list, like an editor-set event: listeners run in the order added.
#include <functional>
#include <vector>

namespace platform {

template <typename... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    // Returns an id for RemoveListener.
    int AddListener(Listener listener) {
        listeners_.push_back({++lastId_, std::move(listener)});
        return lastId_;
    }
    void RemoveListener(int id) {
        std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    int ListenerCount() const { return static_cast<int>(listeners_.size()); }
    // Listeners added or removed while invoking take effect on the next Invoke.
    void Invoke(Args... args) const {
        auto snapshot = listeners_;
        for (auto& entry : snapshot)
            entry.listener(args...);
    }

private:
    struct Entry {
        int id;
        Listener listener;
    };
    std::vector<Entry> listeners_;
    int lastId_ = 0;
};

}  // namespace platform
