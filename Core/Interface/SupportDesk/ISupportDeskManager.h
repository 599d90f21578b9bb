#pragma once

#include <functional>

namespace Core::Interface::SupportDesk {

// The customer-support desk: its help menu, the player's tickets, a new ticket, the help
// centre and whether support has answered.
class ISupportDeskManager {
public:
    virtual ~ISupportDeskManager() = default;

    virtual void OpenMenu() = 0;
    virtual void OpenTicketsList() = 0;
    virtual void CreateTicket() = 0;
    virtual void OpenHelp() = 0;
    virtual bool HasNewSupportMessages() const = 0;
    virtual void CheckUpdates() = 0;
};

}  // namespace Core::Interface::SupportDesk
