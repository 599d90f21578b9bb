/*
 * Builds the developer controls for notifications and the text they show. Cheats collects the
 * producers' keys and wires buttons that call the manager's Build, ScheduleNotification and
 * Cleanup directly, without its timer. The dropdown and the ">" button communicate through one
 * shared string holding the selected key. The manager and the dispatcher are looked up again at
 * each press, so a control outliving them does nothing or reports an empty list.
 */
#include "Core/Notifications/NotificationAdmin.h"

#include "Core/Admin/Button.h"
#include "Core/Admin/CheatEvent.h"
#include "Core/Admin/CheatList.h"
#include "Core/Admin/Dropdown.h"
#include "Core/Admin/Text.h"
#include "Core/Common/Time/Time.h"
#include "Core/Events/EventDispatcher.h"
#include "Core/Notifications/NotificationManager.h"
#include "Core/Notifications/NotificationProfile.h"
#include "Engine/Container/Injector.h"

namespace Core::Notifications {

using Core::Admin::CheatAction;

void NotificationAdmin::Inject(Engine::Container::Injector& injector) {
    // The manager is required, while the dispatcher is optional; without one, "Inspect" has
    // nowhere to send its text.
    Set(injector.Get<NotificationManager>(), injector.TryGet<Core::Events::EventDispatcher>());
}

void NotificationAdmin::Set(std::shared_ptr<NotificationManager> manager,
                            std::shared_ptr<Core::Events::EventDispatcher> dispatcher) {
    _manager = manager;
    _dispatcher = dispatcher;
}

std::string NotificationAdmin::Inspect(const NotificationManager* manager) {
    if (!manager) return "List is empty";
    std::string text;
    for (const auto& entry : manager->Profile()->Notifications()) {
        if (entry.Shown) continue;
        if (!text.empty()) text += "\n";
        text += "ID: " + entry.ID + " |\t" +
                Core::Common::Time::Format(entry.Timestamp, Core::Common::TimeFormat::u, ":");
    }
    return text.empty() ? "List is empty" : text;
}

std::vector<Core::Admin::CheatList> NotificationAdmin::Cheats() {
    auto manager = _manager.lock();
    std::vector<std::string> keys;
    // Keys keep the producers' order and are not made unique, so a key given by two producers
    // appears twice.
    if (manager)
        for (const auto& producer : manager->Producers())
            if (producer)
                for (auto& key : producer->NotificationKeys()) keys.push_back(std::move(key));
    // Also covers a manager that is already gone. The code below calls keys.front(), which needs
    // at least one key.
    if (keys.empty())
        return {Core::Admin::CheatList("Notification",
                                       {std::make_shared<Core::Admin::Text>("No notifications")}, 1100)};

    *_selectedNotificationKey = keys.front();
    // Copies the pointer, not the string, so a choice in the dropdown reaches the button. Building
    // a new list resets the selection for earlier lists too, as they share this string.
    auto selected = _selectedNotificationKey;
    std::weak_ptr<NotificationManager> weak = _manager;
    auto dropdown = std::make_shared<Core::Admin::Dropdown>(keys.front(), keys, [selected](std::string key) {
        *selected = key;
        return key;
    });
    auto now = std::make_shared<Core::Admin::Button>(">", [weak, selected] {
        if (auto m = weak.lock()) {
            // Reads the key at press time. Build with a key bypasses the planner, so allowed hours
            // and daily limits do not apply.
            const auto planned = m->Build(*selected);
            for (std::size_t i = 0; i < planned.size(); ++i)
                m->ScheduleNotification(static_cast<int>(i), planned[i]);
        }
        return CheatAction::Quit;
    });
    auto all = std::make_shared<Core::Admin::Button>("Schedule All", [weak] {
        if (auto m = weak.lock()) {
            // Schedule() is avoided here because it returns early without the permission.
            m->Cleanup();
            const auto planned = m->Build();
            for (std::size_t i = 0; i < planned.size(); ++i)
                m->ScheduleNotification(static_cast<int>(i), planned[i]);
        }
        return CheatAction::None;
    });
    auto reset = std::make_shared<Core::Admin::Button>("Reset push", [weak] {
        if (auto m = weak.lock()) m->Cleanup();
        return CheatAction::None;
    });
    std::weak_ptr<Core::Events::EventDispatcher> dispatcher = _dispatcher;
    auto inspect = std::make_shared<Core::Admin::Button>("Inspect", [weak, dispatcher] {
        auto m = weak.lock();
        if (auto d = dispatcher.lock())
            d->Dispatch(Core::Admin::CheatEvent(Core::Admin::CheatEvent::SHOW_INFO, Inspect(m.get())));
        return CheatAction::None;
    });
    return {Core::Admin::CheatList("Notification", {dropdown, now, all, reset, inspect}, 1100)};
}

}  // namespace Core::Notifications
