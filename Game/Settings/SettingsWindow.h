#pragma once

#include <memory>
#include <string>

#include "Core/UI/Windows/Window.h"
#include "Game/Settings/SettingsWindowModel.h"

namespace Core::Events {
class EventDispatcher;
}
namespace Core::Interface::Advert {
class IConsentManager;
}
namespace Core::Interface::Profile {
class IProfileManager;
}
namespace Core::Localization {
class LocalizationModule;
}
namespace Core::UI {
class NoticeController;
class StateViewContainer;
}  // namespace Core::UI
namespace Engine::UI {
class Text;
}

namespace Game::Settings {

class SettingsHandles;

// The settings window: the player's id (a tap copies it), the game's version, the switches
// (SettingsHandles), the privacy section, the contact link and the retry and exit buttons,
// which hide the window and, once it has hidden, raise "SettingsEvent.RETRY" or
// "SettingsEvent.EXIT". Every initialisation reads everything afresh.
class SettingsWindow : public Core::UI::Window<SettingsWindowModel> {
public:
    // The privacy section's states: consent management is offered only where it is required.
    static constexpr const char* Gdpr = "GDPR";
    static constexpr const char* NotRestricted = "NotRestricted";
    static constexpr const char* IdCopied = "settings.id.copied";

    // Each part may be missing; held weakly, as they live in the window's tree.
    struct Views {
        std::shared_ptr<Engine::UI::Text> userId;
        std::shared_ptr<Core::Localization::LocalizationModule> version;
        std::shared_ptr<Core::UI::StateViewContainer> privacy;
        std::shared_ptr<SettingsHandles> handles;
    };

    void Inject(Engine::Container::Injector& injector) override;

    void SetViews(const Views& views);
    void SetContactUrl(std::string url) { _contactUrl = std::move(url); }
    const std::string& ContactUrl() const { return _contactUrl; }

    void OnPrivacyPolicy();
    void OnPrivacyManage();
    void OnUserID();
    void OnContactUsClick();
    void OnExitClick();
    void OnRetryClick();

protected:
    Engine::Tasks::Task<> OnInitialize() override;

private:
    Engine::Tasks::Task<> Leave(const char* type);
    std::string UserID() const;

    std::shared_ptr<Core::Events::EventDispatcher> _dispatcher;
    std::shared_ptr<Core::Interface::Profile::IProfileManager> _profiles;
    std::shared_ptr<Core::UI::NoticeController> _notices;
    std::shared_ptr<Core::Interface::Advert::IConsentManager> _consent;
    std::string _contactUrl;
    std::weak_ptr<Engine::UI::Text> _userId;
    std::weak_ptr<Core::Localization::LocalizationModule> _version;
    std::weak_ptr<Core::UI::StateViewContainer> _privacy;
    std::weak_ptr<SettingsHandles> _handles;
    // One request a hide: a second tap while it hides is not a second request.
    bool _leaving = false;
};

}  // namespace Game::Settings
