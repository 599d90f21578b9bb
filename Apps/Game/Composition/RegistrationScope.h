#pragma once

#include <functional>
#include <vector>

namespace Apps::Game::Composition {

// What the composition wrote into process-wide registries (view templates, hooks, handler
// kinds), undone in reverse when the scope ends, as scoped connections are. A second
// composition in the same process then starts from the registries as they were.
class RegistrationScope {
public:
    RegistrationScope() = default;
    RegistrationScope(const RegistrationScope&) = delete;
    RegistrationScope& operator=(const RegistrationScope&) = delete;
    ~RegistrationScope() { Undo(); }

    // Runs `undo` when the scope ends, after the undo of every later entry.
    void Add(std::function<void()> undo);
    // Runs `registering` and records how to put back every template address it registers.
    void Templates(const std::function<void()>& registering);
    // Both: the registrations' other writes are undone by `undo`, after their templates.
    void Templates(const std::function<void()>& registering, std::function<void()> undo);
    // Undoes every entry, the latest first; a second call does nothing.
    void Undo();

private:
    std::vector<std::function<void()>> _undo;
};

}  // namespace Apps::Game::Composition
