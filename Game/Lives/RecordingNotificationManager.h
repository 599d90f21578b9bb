#pragma once

#include <memory>
#include <vector>

#include "Core/Interface/Notifications/INotificationManager.h"
#include "Core/Interface/Notifications/INotificationProducer.h"
#include "Engine/Container/IInjectable.h"

namespace Game::Lives {

// Stands in for the local notification service until it lands: each Schedule asks every
// bound producer and keeps what they give as the planned schedule, posting nothing.
class RecordingNotificationManager final : public Core::Interface::Notifications::INotificationManager,
                                           public Engine::Container::IInjectable {
public:
    void Inject(Engine::Container::Injector& injector) override;
    void SetProducers(
        std::vector<std::shared_ptr<Core::Interface::Notifications::INotificationProducer>> producers) {
        _producers = std::move(producers);
    }

    void Schedule(double delay) override;

    // The delays of every Schedule call, in order.
    const std::vector<double>& Requests() const { return _requests; }
    const std::vector<Core::Interface::Notifications::Notification>& Planned() const { return _planned; }

private:
    std::vector<std::shared_ptr<Core::Interface::Notifications::INotificationProducer>> _producers;
    std::vector<double> _requests;
    std::vector<Core::Interface::Notifications::Notification> _planned;
};

}  // namespace Game::Lives
