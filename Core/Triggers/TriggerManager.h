#pragma once

#include <map>
#include <memory>
#include <string>

#include "Core/Triggers/Trigger.h"
#include "Engine/Container/IInjectable.h"

namespace Core::Triggers {

// The triggers by id. At injection it takes every trigger bound behind Trigger (the
// built-in ones of TriggersInstaller and those other modules bind) and registers each under
// its ID.
class TriggerManager final : public Engine::Container::IInjectable {
public:
    void Inject(Engine::Container::Injector& injector) override;

    // An id that is registered already keeps its first trigger (warning logged).
    void Register(const std::string& id, std::shared_ptr<Trigger> trigger);
    // An absent id is no error.
    void Unregister(const std::string& id);
    // An id that is not registered logs "[Trigger] Bind: <id> is not registered!" and binds nothing.
    void Bind(const std::string& id, const void* target, Trigger::Callback callback);
    template <class T>
    void Bind(const std::string& id, const std::shared_ptr<T>& target, Trigger::Callback callback) {
        Bind(id, Trigger::Key(target.get()), std::move(callback));
    }
    // An id that is not registered logs the same warning as Bind.
    void Unbind(const std::string& id, const void* target);
    template <class T>
    void Unbind(const std::string& id, const std::shared_ptr<T>& target) {
        Unbind(id, Trigger::Key(target.get()));
    }

    // Null when the id is not registered.
    std::shared_ptr<Trigger> Get(const std::string& id) const;

private:
    std::map<std::string, std::shared_ptr<Trigger>, std::less<>> _triggers;
};

}  // namespace Core::Triggers
