#pragma once

#include <memory>
#include <vector>

#include "Core/Admin/ICheatProvider.h"
#include "Engine/Container/IInjectable.h"

namespace Core::Events {
class EventDispatcher;
}
namespace Core::Interface::Profile {
class IProfileManager;
}

namespace Core::Admin::Upload {

class ChatFileUploader;

// "Send Log" and "Send Profile": the player's profile goes to the developers' chat channel as
// "Profile.json". An upload that fails (no answer within its time limit included) is logged
// and told to the tester in the admin panel's info. Admin builds only. Main thread only.
class LogUploadCheatProvider final : public Core::Admin::ICheatProvider,
                                     public Engine::Container::IInjectable,
                                     public std::enable_shared_from_this<LogUploadCheatProvider> {
public:
    // Takes the profile manager and the dispatcher; the uploader is given by the composition
    // (SetUploader).
    void Inject(Engine::Container::Injector& injector) override;
    void SetProfileManager(std::shared_ptr<Core::Interface::Profile::IProfileManager> profile) {
        _profileManager = std::move(profile);
    }
    void SetUploader(std::shared_ptr<ChatFileUploader> uploader) { _uploader = std::move(uploader); }
    void SetDispatcher(std::shared_ptr<Core::Events::EventDispatcher> dispatcher) {
        _dispatcher = std::move(dispatcher);
    }

    std::vector<Core::Admin::CheatList> Cheats() override;
    int Priority() const override { return -7; }

    void SendLog();
    void SendProfile();

private:
    std::shared_ptr<Core::Interface::Profile::IProfileManager> _profileManager;
    std::shared_ptr<ChatFileUploader> _uploader;
    std::shared_ptr<Core::Events::EventDispatcher> _dispatcher;
};

}  // namespace Core::Admin::Upload
