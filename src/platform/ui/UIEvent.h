#pragma once
#include <functional>
#include <utility>
#include <vector>

namespace dh {

// Listeners of an interface event (a click, a changed value), called in the order added.
// A listener may add or remove listeners while it runs; the change takes effect next time.
template <class... Args> class UIEvent {
public:
    using Listener = std::function<void(Args...)>;

    int AddListener(Listener listener)
    {
        listeners.emplace_back(nextId, std::move(listener));
        return nextId++;
    }
    void RemoveListener(int id) { std::erase_if(listeners, [id](const auto& entry) { return entry.first == id; }); }
    void RemoveAllListeners() { listeners.clear(); }
    int ListenerCount() const { return static_cast<int>(listeners.size()); }
    void Invoke(Args... args) const
    {
        const auto snapshot = listeners;
        for (const auto& entry : snapshot) entry.second(args...);
    }

private:
    std::vector<std::pair<int, Listener>> listeners;
    int nextId = 1;
};

} // namespace dh
