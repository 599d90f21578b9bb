#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "Core/Events/HandlesEvents.h"
#include "Engine/Container/IInjectable.h"

namespace Core::Triggers {

// A named moment of the application to which features bind callbacks for their config or
// model objects; its id is its class name. Targets are compared by identity (the whole
// object's address) and are not kept alive: a feature unbinds its target when it stops.
class Trigger : public Core::Events::HandlesEvents<Trigger>, public Engine::Container::IInjectable {
public:
    using Callback = std::function<void()>;

    ~Trigger() override = default;

    // The class name ("FocusTrigger").
    virtual std::string ID() const;

    // Appends the callback to the target's list (binding it twice runs it twice).
    void Bind(const void* target, Callback callback);
    template <class T>
    void Bind(const std::shared_ptr<T>& target, Callback callback) {
        Bind(Key(target.get()), std::move(callback));
    }
    // Removes the target and all its callbacks; an unbound target is no error.
    void Unbind(const void* target);
    template <class T>
    void Unbind(const std::shared_ptr<T>& target) {
        Unbind(Key(target.get()));
    }

    std::size_t TargetCount() const { return _actions.size(); }

    void Inject(Engine::Container::Injector&) override {}

    // The address a target is known by, whichever base class points at it.
    template <class T>
    static const void* Key(const T* target) {
        if constexpr (std::is_polymorphic_v<T>) {
            return target ? dynamic_cast<const void*>(target) : nullptr;
        } else {
            return target;
        }
    }

protected:
    // How one callback runs; the base calls it at once.
    virtual void Execute(const Callback& callback);
    // Runs every bound callback: the targets in binding order, each target's callbacks in
    // binding order, over a snapshot (binding or unbinding meanwhile changes nothing). An
    // error of a callback stops the firing and goes to the caller.
    void Fire();
    // Runs only that target's callbacks.
    void Fire(const void* target);

private:
    std::vector<std::pair<const void*, std::vector<Callback>>> _actions;
};

}  // namespace Core::Triggers
