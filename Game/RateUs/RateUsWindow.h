#pragma once

#include <memory>

#include "Core/UI/Windows/Window.h"
#include "Game/RateUs/RateUsWindowModel.h"

namespace Core::Common {
class StoreConfig;
}
namespace Core::Interface::Profile {
class IProfileManager;
}
namespace Core::Interface::SupportDesk {
class ISupportDeskManager;
}
namespace Core::UI {
class WindowManager;
}

namespace Game::RateUs {

class RateUsSettings;
class RateUsTracker;

// The request to rate the game: "Rate" opens the store's review page (online; offline the
// no-internet alert, and nothing is recorded), "Later" and the close button lead to the
// tech-support window when one is configured. A tap on the veil does nothing; the back key
// only hides it.
class RateUsWindow final : public Core::UI::Window<RateUsWindowModel> {
public:
    struct Services {
        std::shared_ptr<Core::Common::StoreConfig> store;
        std::shared_ptr<RateUsTracker> tracker;
        std::shared_ptr<Core::UI::WindowManager> windows;
        std::shared_ptr<Core::Interface::Profile::IProfileManager> profiles;
        std::shared_ptr<RateUsSettings> settings;
    };

    void Inject(Engine::Container::Injector& injector) override;
    void Set(Services services) { _services = std::move(services); }

    void Rate();
    void Later();
    void OnVeilClick() override {}
    void OnCloseClick() override;

protected:
    Engine::Tasks::Task<> ShowCompletion(Engine::Tasks::CancellationToken token) override;

private:
    std::string Source() const;

    Services _services;
};

// Offers to contact support; its button opens a new support request.
class TechSupportWindow final : public Core::UI::Window<TechSupportWindowModel> {
public:
    void Inject(Engine::Container::Injector& injector) override;
    void Set(std::shared_ptr<Core::Interface::SupportDesk::ISupportDeskManager> desk,
             std::shared_ptr<RateUsTracker> tracker) {
        _desk = std::move(desk);
        _tracker = std::move(tracker);
    }

    void ConnectToSupport();

protected:
    Engine::Tasks::Task<> ShowCompletion(Engine::Tasks::CancellationToken token) override;

private:
    std::shared_ptr<Core::Interface::SupportDesk::ISupportDeskManager> _desk;
    std::shared_ptr<RateUsTracker> _tracker;
};

}  // namespace Game::RateUs
