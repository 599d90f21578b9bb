#pragma once

#include <memory>

#include "Core/Items/UI/ItemWidget.h"

namespace Core::Items {
class RechargeManager;
class Rechargeable;
}  // namespace Core::Items
namespace Core::UI {
class StateViewContainer;
class Timer;
}  // namespace Core::UI

namespace Core::Items::UI {

// An item counter with a refill: a countdown to the next unit while units are missing (or to
// the end of unlimited use while that runs), the look of the unlimited state, and a "more"
// button shown only while units are missing and no unlimited time runs.
class RechargeableWidget : public ItemWidget {
public:
    static constexpr const char* CONSUMABLE = "consumable";
    static constexpr const char* UNLIMITED = "unlimited";

    void Inject(Engine::Container::Injector& injector) override;

    std::shared_ptr<Core::Items::Rechargeable> Rechargeable() const;
    // Rereads the refill and the unlimited time.
    void Refresh();

    void SetTimer(const std::shared_ptr<Core::UI::Timer>& timer) { _timer = timer; }
    void SetStateContainer(const std::shared_ptr<Core::UI::StateViewContainer>& container) {
        _stateContainer = container;
    }
    std::shared_ptr<Core::UI::Timer> Timer() const { return _timer.lock(); }
    std::shared_ptr<Core::UI::StateViewContainer> StateContainer() const { return _stateContainer.lock(); }

protected:
    void OnFirstShow() override;
    void OnUpdateCount(int count) override;

private:
    std::weak_ptr<Core::UI::Timer> _timer;
    std::weak_ptr<Core::UI::StateViewContainer> _stateContainer;
    std::shared_ptr<Core::Items::RechargeManager> _rechargeManager;
};

}  // namespace Core::Items::UI
