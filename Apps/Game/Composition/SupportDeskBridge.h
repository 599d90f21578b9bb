/*
 * Adapts a shared engine support desk to the core's manager interface; the desk passed in must not
 * be null, since calls go straight through it.
 */
#pragma once

#include <memory>

#include "Core/Interface/SupportDesk/ISupportDeskManager.h"

namespace Engine::Sdk {
// Declared only, which keeps the SDK header out of files that include this one.
class SupportDesk;
}

namespace Apps::Game::Composition {

// The support desk over the engine's support-desk SDK.
class SupportDeskBridge final : public Core::Interface::SupportDesk::ISupportDeskManager {
public:
    explicit SupportDeskBridge(std::shared_ptr<Engine::Sdk::SupportDesk> desk) : _desk(std::move(desk)) {}

    void OpenMenu() override;
    void OpenTicketsList() override;
    void CreateTicket() override;
    void OpenHelp() override;
    bool HasNewSupportMessages() const override;
    void CheckUpdates() override;

private:
    std::shared_ptr<Engine::Sdk::SupportDesk> _desk;
};

}  // namespace Apps::Game::Composition
