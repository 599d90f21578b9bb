#pragma once

// Support-ticket desk.
// The real SDK: opens the support desk's own screens over the game (menu, ticket list,
// new ticket, help centre) for the identified player, and tells whether support answered.
// The stand-in: no screens; every call is logged and recorded, a new ticket is kept with
// its fields, and whether new messages wait is scripted (checked on a later frame).

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Engine/Sdk/MainThreadQueue.h"

namespace Engine::Sdk {

struct SupportTicket {
    std::string subject;
    std::map<std::string, std::string> fields;
    std::string userId;
};

class SupportDesk {
public:
    SupportDesk() = default;
    SupportDesk(const SupportDesk&) = delete;
    SupportDesk& operator=(const SupportDesk&) = delete;

    void Initialize(std::string appId, std::string userId);
    bool IsInitialized() const { return _initialized; }
    void SetUserIdentity(std::string name, std::string email);

    void OpenMenu() { Record("OpenMenu"); }
    void OpenTicketsList() { Record("OpenTicketsList"); }
    void CreateTicket(std::string subject = {}, std::map<std::string, std::string> fields = {});
    void OpenHelp() { Record("OpenHelp"); }
    bool HasNewSupportMessages() const { return _newMessages; }
    void CheckUpdates(std::function<void(bool newMessages)> done = {});

    // The calls made, by name, in order.
    const std::vector<std::string>& Calls() const { return _calls; }
    const std::vector<SupportTicket>& Tickets() const { return _tickets; }
    void ScriptNewMessages(bool waiting) { _newMessages = waiting; }

private:
    void Record(std::string call);

    MainThreadQueue _callbacks;
    bool _initialized = false;
    std::string _appId;
    std::string _userId;
    std::string _name;
    std::string _email;
    bool _newMessages = false;
    std::vector<std::string> _calls;
    std::vector<SupportTicket> _tickets;
};

}  // namespace Engine::Sdk
