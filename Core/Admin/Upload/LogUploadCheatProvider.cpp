#include "Core/Admin/Upload/LogUploadCheatProvider.h"

#include "Core/Admin/Button.h"
#include "Core/Admin/Upload/ChatFileUploader.h"
#include "Core/Interface/Profile/IProfileManager.h"
#include "Engine/Container/Injector.h"
#include "Engine/Log/Log.h"

namespace Core::Admin::Upload {

void LogUploadCheatProvider::Inject(Engine::Container::Injector& injector) {
    _profileManager = injector.Get<Core::Interface::Profile::IProfileManager>();
}

std::vector<Core::Admin::CheatList> LogUploadCheatProvider::Cheats() {
    std::weak_ptr<LogUploadCheatProvider> weak = weak_from_this();
    auto button = [weak](std::string label, void (LogUploadCheatProvider::*action)()) {
        return std::make_shared<Core::Admin::Button>(std::move(label), [weak, action] {
            if (auto self = weak.lock()) ((*self).*action)();
            return Core::Admin::CheatAction::Hide;
        });
    };
    return {Core::Admin::CheatList("!General",
                                   std::vector<std::shared_ptr<Core::Admin::CheatItem>>{
                                       button("Send Log", &LogUploadCheatProvider::SendLog),
                                       button("Send Profile", &LogUploadCheatProvider::SendProfile)},
                                   0)};
}

void LogUploadCheatProvider::SendLog() {
    ChatFileUploader::SendLog(_profileManager->UserID());
}

void LogUploadCheatProvider::SendProfile() {
    const std::string user = _profileManager->UserID();
    ChatFileUploader::SendLog(user);
    if (!_uploader) {
        Engine::Log::Warning("[ChatFileUploader] No uploader is set; nothing is sent.");
        return;
    }
    if (!_uploader->CanSend()) return;
    _uploader
        ->SendFileAsync(ChatFileUploader::GetBytesFromUTF8(_profileManager->DebugJson()), "Profile.json",
                        "Profile of " + user)
        .Forget();
}

}  // namespace Core::Admin::Upload
