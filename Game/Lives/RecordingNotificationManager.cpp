/*
 * Answers each planning request by rebuilding the planned list from the injected producers and
 * noting the requested delay.
 */
#include "Game/Lives/RecordingNotificationManager.h"

#include "Engine/Container/Injector.h"

namespace Game::Lives {

void RecordingNotificationManager::Inject(Engine::Container::Injector& injector) {
    _producers = injector.GetAll<Core::Interface::Notifications::INotificationProducer>();
}

void RecordingNotificationManager::Schedule(double delay) {
    _requests.push_back(delay);
    // Emptied first, so a new pass replaces the old plan while _requests keeps growing.
    _planned.clear();
    for (const auto& producer : _producers) {
        if (!producer) continue;
        auto produced = producer->ProduceNotification();
        _planned.insert(_planned.end(), produced.begin(), produced.end());
    }
}

}  // namespace Game::Lives
