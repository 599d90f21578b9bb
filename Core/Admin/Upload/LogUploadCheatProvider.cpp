/*
 * Offers two buttons in the cheat panel and runs the profile upload in the background. A press
 * calls SendLog or SendProfile on the provider, and SendProfile hands the uploader, dispatcher and
 * profile text to the Upload coroutine, which reports a failure itself because nobody awaits it.
 */
#include "Core/Admin/Upload/LogUploadCheatProvider.h"

#include <exception>

#include "Core/Admin/Button.h"
#include "Core/Admin/CheatEvent.h"
#include "Core/Admin/Upload/ChatFileUploader.h"
#include "Core/Events/EventDispatcher.h"
#include "Core/Interface/Profile/IProfileManager.h"
#include "Engine/Container/Injector.h"
#include "Engine/Log/Log.h"

namespace Core::Admin::Upload {

namespace {

// The panel has closed when the upload ends: its info is where the tester reads the outcome.
Engine::Tasks::Task<> Upload(std::shared_ptr<ChatFileUploader> uploader,
                             std::shared_ptr<Core::Events::EventDispatcher> dispatcher, std::string bytes,
                             std::string user) {
    // The task is forgotten by its caller, so an error has to be handled in here.
    try {
        co_await uploader->SendFileAsync(std::move(bytes), "Profile.json", "Profile of " + user);
    } catch (const std::exception& error) {
        Engine::Log::Error(error.what());
        // Inject gets the dispatcher with TryGet, so it may be null; the log line above is written
        // either way.
        if (dispatcher)
            dispatcher->Dispatch(Core::Admin::CheatEvent(Core::Admin::CheatEvent::SHOW_INFO, error.what()));
    }
}

}  // namespace

void LogUploadCheatProvider::Inject(Engine::Container::Injector& injector) {
    _profileManager = injector.Get<Core::Interface::Profile::IProfileManager>();
    _dispatcher = injector.TryGet<Core::Events::EventDispatcher>();
}

std::vector<Core::Admin::CheatList> LogUploadCheatProvider::Cheats() {
    // Buttons hold the provider weakly, so a list kept by the panel does not keep it alive. A
    // press after it is gone does nothing but still hides the panel.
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
    // Asked before the profile is turned into JSON; SendFileAsync asks again for its other
    // callers.
    if (!_uploader->CanSend()) return;
    // The coroutine gets its own shared pointers, so a later SetUploader does not disturb an
    // upload under way.
    Upload(_uploader, _dispatcher, ChatFileUploader::GetBytesFromUTF8(_profileManager->DebugJson()), user)
        .Forget();
}

}  // namespace Core::Admin::Upload
