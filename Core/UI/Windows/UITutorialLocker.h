#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Container/IInjectable.h"

namespace Core::Events {
class EventDispatcher;
}

namespace Core::UI {

class NoticeController;

// The tutorial lock of the meta screens' buttons: a guarded button asks Check first and
// does nothing else while it answers true; the player then sees a text notice with the last
// lock reason, else the lock's message, else DEFAULT_HINT. Locked is the flag or any reason;
// only the flag's changes are announced (UITutorialEvent). Main thread only.
class UITutorialLocker final : public Engine::Container::IInjectable {
public:
    static constexpr const char* DEFAULT_HINT = "alert.locked";

    void Inject(Engine::Container::Injector& injector) override;

    bool Locked() const { return _locked || !_lockReasons.empty(); }
    // Announces LOCKED or UNLOCKED when the flag changes.
    void SetLocked(bool locked);
    std::string Message() const { return _message.empty() ? DEFAULT_HINT : _message; }

    bool Check(const std::string& label = {});
    void SetLock(std::string message);
    void Unlock();
    void AddLock(std::string reason);
    // Removes the first occurrence.
    void RemoveLock(const std::string& reason);

private:
    void ShowAlert(const std::string& text);

    std::shared_ptr<NoticeController> _notices;
    std::shared_ptr<Core::Events::EventDispatcher> _dispatcher;
    bool _locked = false;
    std::vector<std::string> _lockReasons;
    std::string _message;
};

}  // namespace Core::UI
