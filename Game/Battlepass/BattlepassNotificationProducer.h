#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Core/Interface/Notifications/INotificationProducer.h"
#include "Engine/Container/IInjectable.h"

namespace Core::Interface::Content {
class IContentModel;
}

namespace Game::Battlepass {

class BattlepassGlobalManager;

// The loadable campaigns' content models in model order; the game binds it over its content
// manager, which itself knows the pass's campaign bindings.
class BattlepassContentSource {
public:
    using Models = std::vector<std::shared_ptr<Core::Interface::Content::IContentModel>>;
    explicit BattlepassContentSource(std::function<Models()> models) : _models(std::move(models)) {}
    Models Get() const { return _models ? _models() : Models(); }

private:
    std::function<Models()> _models;
};

// The game's pass's local notifications: the start of a pass, pushed back while the game is
// in use, and two reminders before its end.
class BattlepassNotificationProducer final : public Core::Interface::Notifications::INotificationProducer,
                                             public Engine::Container::IInjectable {
public:
    static constexpr const char* Start = "battlepass_start";
    static constexpr const char* Progress = "battlepass_progress";
    static constexpr const char* Crown = "battlepass_crown";
    // The bundle id of the game's pass campaigns.
    static constexpr const char* Content = "BattlepassGlobal";

    void Inject(Engine::Container::Injector& injector) override;
    void Set(std::shared_ptr<BattlepassGlobalManager> manager,
             std::shared_ptr<BattlepassContentSource> content);

    std::vector<std::string> NotificationKeys() const override { return {Start, Progress, Crown}; }
    std::vector<Core::Interface::Notifications::Notification> ProduceNotification() override;
    std::vector<Core::Interface::Notifications::Notification> ProduceNotification(
        const std::string& debugKey) override;

private:
    std::vector<Core::Interface::Notifications::Notification> Produce(const std::string& key);

    std::shared_ptr<BattlepassGlobalManager> _manager;
    std::shared_ptr<BattlepassContentSource> _content;
};

}  // namespace Game::Battlepass
