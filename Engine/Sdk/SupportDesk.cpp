#include "Engine/Sdk/SupportDesk.h"

#include "Engine/Log/Log.h"

namespace Engine::Sdk {

void SupportDesk::Record(std::string call) {
    Engine::Log::Info("[SupportDesk] " + call);
    _calls.push_back(std::move(call));
}

void SupportDesk::Initialize(std::string appId, std::string userId) {
    _appId = std::move(appId);
    _userId = std::move(userId);
    _initialized = true;
    Record("Initialize");
}

void SupportDesk::SetUserIdentity(std::string name, std::string email) {
    _name = std::move(name);
    _email = std::move(email);
    Record("SetUserIdentity");
}

void SupportDesk::CreateTicket(std::string subject, std::map<std::string, std::string> fields) {
    _tickets.push_back({std::move(subject), std::move(fields), _userId});
    Record("CreateTicket");
}

void SupportDesk::CheckUpdates(std::function<void(bool)> done) {
    Record("CheckUpdates");
    bool waiting = _newMessages;
    _callbacks.Post([waiting, done = std::move(done)] {
        if (done) done(waiting);
    });
}

}  // namespace Engine::Sdk
