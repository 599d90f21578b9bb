#pragma once

#include <memory>

#include "Core/Events/HandlerTable.h"
#include "Core/Events/HandlesEvents.h"
#include "Core/Interface/GameState/GameStateEvent.h"
#include "Engine/Container/IInjectable.h"
#include "Engine/Tasks/Task.h"

namespace Core::Interface::Advert {
class IConsentManager;
}
namespace Core::UI {
class WindowManager;
}

namespace Core::GDPR {

class GDPRWindowModel;

// Offers the consent window once per run, when the first real state is ready (never during
// the start), and only while consent is required. Accepting opens the mediation's consent
// flow, whose answer reaches the consent provider.
class ConsentOffer : public Engine::Container::IInjectable,
                     public Core::Events::HandlesEvents<ConsentOffer>,
                     public std::enable_shared_from_this<ConsentOffer> {
public:
    static void DeclareHandlers(Core::Events::HandlerTable<ConsentOffer>& table);
    void Inject(Engine::Container::Injector& injector) override;
    void Set(std::shared_ptr<Core::Interface::Advert::IConsentManager> consent,
             std::shared_ptr<Core::UI::WindowManager> windows) {
        _consent = std::move(consent);
        _windows = std::move(windows);
    }

    void OnStateReady(Core::Interface::GameState::GameStateEvent& event);
    bool Offered() const { return _offered; }
    // The shown window's model while it is open.
    std::shared_ptr<GDPRWindowModel> Shown() const { return _shown; }

private:
    Engine::Tasks::Task<> Offer();

    std::shared_ptr<Core::Interface::Advert::IConsentManager> _consent;
    std::shared_ptr<Core::UI::WindowManager> _windows;
    std::shared_ptr<GDPRWindowModel> _shown;
    bool _offered = false;
};

}  // namespace Core::GDPR
