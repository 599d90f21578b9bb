#include "Core/Profile/ProfileManager.h"

#include "Engine/Device/DeviceIds.h"
#include "Engine/Prefs/Preferences.h"

#include <cmath>
#include <exception>
#include <stdexcept>
#include <system_error>
#include <utility>

#include <fmt/format.h>

#include "Core/Admin/Button.h"
#include "Core/Admin/Group.h"
#include "Core/Admin/Text.h"
#include "Core/Common/Device/Constants.h"
#include "Core/Common/Device/Device.h"
#include "Core/Events/ApplicationEventSignal.h"
#include "Core/Events/EventDispatcher.h"
#include "Core/Events/SignalEvent.h"
#include "Core/Json/Json.h"
#include "Core/Persistence/Persistence.h"
#include "Engine/Device/Clipboard.h"
#include "Engine/Log/Log.h"
#include "Engine/Prefs/Preferences.h"
#include "Engine/Random/Guid.h"
#include "Engine/Runtime/MainLoop.h"
#include "Engine/Runtime/Time.h"
#include "Engine/Tasks/Awaitables.h"

namespace Core::Profile {

using Core::Interface::Profile::ProfileRecord;

namespace {

Core::Json::Formatting FileFormatting() {
    return Core::Common::Constants::Debug() ? Core::Json::Formatting::Indented : Core::Json::Formatting::None;
}

}  // namespace

ProfileManager::ProfileManager()
    : _writer([](const std::string& text) {
          return Core::Persistence::Persistence::Save(Core::Profile::Profile::FILE_NAME, text);
      }) {}

ProfileManager::~ProfileManager() {
    JoinSaveThread();
}

void ProfileManager::Inject(Engine::Container::Injector& injector) {
    _dispatcher = injector.TryGet<Core::Events::EventDispatcher>();
    _preferences = injector.TryGet<Engine::Prefs::Preferences>();
}

void ProfileManager::DeclareHandlers(Core::Events::HandlerTable<ProfileManager>& table) {
    table.On(Core::Events::ApplicationEventSignal::QUIT, &ProfileManager::OnQuit, 0);
}

void ProfileManager::Initialize(std::shared_ptr<Core::Profile::Profile> profile) {
    if (!profile) throw std::invalid_argument("[Profile] Initialize needs a profile");
    _profile = std::move(profile);
    _active = true;
    // The user id, never the profile's content: the rest of it is the player's data.
    Engine::Log::Info("[Profile] Initialize: " + _profile->UserID());
}

Core::Profile::Profile& ProfileManager::Installed() const {
    if (!_profile) throw std::logic_error("[Profile] No profile is installed");
    return *_profile;
}

bool ProfileManager::IsSaving() const {
    std::lock_guard lock(MUTEX);
    return _thread && !_saveState->finished.load();
}

void ProfileManager::JoinSaveThread() {
    std::unique_ptr<std::thread> thread;
    {
        std::lock_guard lock(MUTEX);
        thread = std::move(_thread);
        _saveState.reset();
    }
    if (thread && thread->joinable()) thread->join();
}

void ProfileManager::SetWriter(Writer writer) {
    if (!writer) throw std::invalid_argument("[Profile] SetWriter needs a writer");
    _writer = std::move(writer);
}

void ProfileManager::Save(bool force) {
    if (!force) {
        _dirty = true;
        return;
    }
    {
        std::lock_guard lock(MUTEX);
        if (_thread) {
            if (!_saveState->finished.load()) {
                _dirty = true;  // one save at a time: the next late tick tries again
                return;
            }
        }
    }
    JoinSaveThread();  // the last one has ended; this only collects it
    if (!_profile) return;

    // Play time in whole seconds; the stamp is truncated too, so nothing is lost over
    // many saves.
    const double now = Engine::Runtime::Time::TimeSinceStart();
    const auto spent = static_cast<std::int64_t>(std::trunc(now - static_cast<double>(_stamp)));
    _profile->SetTimespend(_profile->Timespend() + spent);
    _stamp = static_cast<std::int64_t>(std::trunc(now));

    // Cleared before the snapshot: a change later in this frame leads to the next save.
    ProfileRecord::Reset();
    _dirty = false;
    if (!_active) return;

    std::string snapshot;
    try {
        snapshot = Core::Json::Json::Serialize(*_profile, FileFormatting());
    } catch (const std::exception& error) {
        // Nothing to write; the changes stay marked so that a later save can write them.
        _dirty = true;
        if (!_saveFailed.exchange(true))
            Engine::Log::Error(fmt::format("[Profile] Can't save Profile: {}", error.what()));
        return;
    }
    StartSave(std::move(snapshot));
}

void ProfileManager::StartSave(std::string text) {
    try {
        std::lock_guard lock(MUTEX);
        auto state = std::make_shared<SaveState>();
        _thread = std::make_unique<std::thread>([this, state, writer = _writer, text = std::move(text)] {
            Write(writer, text);
            state->finished.store(true);
        });
        _saveState = std::move(state);
        return;
    } catch (const std::system_error& error) {
        Engine::Log::Error(std::string("[Profile] Can't create thread to save Profile: ") + error.what());
    }
    {
        std::lock_guard lock(MUTEX);
        _thread.reset();
        _saveState.reset();
    }
    // No thread to be had: write here and now (the snapshot went with the failed thread).
    try {
        Write(_writer, Core::Json::Json::Serialize(*_profile, FileFormatting()));
    } catch (const std::exception& error) {
        _dirty = true;
        if (!_saveFailed.exchange(true))
            Engine::Log::Error(fmt::format("[Profile] Can't save Profile: {}", error.what()));
    }
}

void ProfileManager::Write(const Writer& writer, const std::string& text) {
    bool written = false;
    std::string failure = "the file could not be written";
    try {
        written = writer(text);
    } catch (const std::exception& error) {
        failure = error.what();
    }
    if (written) {
        _saveFailed.store(false);
        return;
    }
    // Not written: keep the request so that the next late tick saves again.
    _dirty = true;
    if (!_saveFailed.exchange(true)) {
        Engine::Log::Error("[Profile] Save failed, retrying: " + failure);
    }
}

void ProfileManager::LateTick() {
    if (!_profile) return;
    if (ProfileRecord::Dirty() || _dirty) Save(true);
}

void ProfileManager::OnQuit() {
    try {
        // A save under way holds an older snapshot: let it end, then write the latest
        // state and wait for that too.
        JoinSaveThread();
        if (_profile) Save(true);
        JoinSaveThread();
    } catch (const std::exception& error) {
        Engine::Log::Error(std::string("[Profile] Can't join thread - ") + error.what());
    }
}

void ProfileManager::Dispose() {
    JoinSaveThread();
    _dispatcher.reset();
}

Engine::Tasks::Task<bool> ProfileManager::Deactivate() {
    auto self = shared_from_this();
    if (!self->_active) co_return false;
    self->_active = false;
    while (self->IsSaving()) co_await Engine::Tasks::NextFrame();
    self->JoinSaveThread();
    co_return true;
}

std::string ProfileManager::UserID() {
    return Installed().UserID();
}
std::string ProfileManager::UserSeed() {
    return Installed().UserSeed();
}
std::int64_t ProfileManager::SaveID() const {
    return Installed().SaveID();
}
Core::Json::Version ProfileManager::InstallVersion() const {
    return Installed().InstallVersion();
}
Core::Json::Version ProfileManager::CurrentVersion() const {
    return Installed().CurrentVersion();
}
std::int64_t ProfileManager::Timestamp() const {
    return Installed().Timestamp();
}
std::int64_t ProfileManager::Timespend() const {
    return Installed().Timespend();
}
std::int64_t ProfileManager::Timelapse() const {
    return Installed().Timelapse();
}
void ProfileManager::SetTimelapse(std::int64_t value) {
    Installed().SetTimelapse(value);
}
bool ProfileManager::IsInitial() const {
    return Installed().Initial();
}
Core::Interface::Profile::ProfileParameters ProfileManager::Parameters() {
    return Installed().Parameters();
}

std::string ProfileManager::DebugJson() {
    return Core::Json::Json::Serialize(Installed(), Core::Json::Formatting::Indented);
}

std::shared_ptr<ProfileRecord> ProfileManager::GetRecord(const std::type_info& type, RecordFactory create) {
    return Installed().GetRecord(type, create);
}

void ProfileManager::ResetProfile() {
    auto self = shared_from_this();
    [](std::shared_ptr<ProfileManager> manager) -> Engine::Tasks::Task<> {
        const bool deactivated = co_await manager->Deactivate();
        if (manager->_dispatcher) {
            Core::Events::SignalEvent flush(Core::Events::ApplicationEventSignal::FLUSH);
            manager->_dispatcher->Dispatch(flush);
        }
        if (deactivated) {
            // On a phone the device preferences and ids live outside the app's data folder
            // and survive a reset; here they are files of that folder, so they are kept.
            Core::Persistence::Persistence::DeleteDirectoryContent("", [](const std::filesystem::path& path) {
                auto name = path.filename();
                return name != Engine::Prefs::Preferences::FileName && name != Engine::Device::DeviceIds::FileName;
            });
            Engine::Runtime::MainLoop::Instance().RequestQuit();
        }
    }(self)
                                                       .Forget();
}

std::vector<Core::Admin::CheatList> ProfileManager::Cheats() {
    using namespace Core::Admin;
    auto self = shared_from_this();
    std::weak_ptr<ProfileManager> weak = self;
    auto idText = std::make_shared<Text>(_profile ? _profile->UserID() : std::string());
    auto preferences = [weak]() -> std::shared_ptr<Engine::Prefs::Preferences> {
        auto manager = weak.lock();
        if (manager && manager->_preferences) return manager->_preferences;
        return Engine::Prefs::Preferences::Shared();
    };

    auto copyId = std::make_shared<Button>("Copy", [idText] {
        Engine::Device::Clipboard::SetText(idText->Value());
        return CheatAction::None;
    });
    auto updateId = std::make_shared<Button>("Update", [weak, idText, preferences] {
        const std::string id = Engine::Random::NewGuid();
        idText->SetValue(id);
        auto prefs = preferences();
        prefs->SetString(Core::Profile::Profile::ID_KEY, id);
        prefs->Save();
        if (auto manager = weak.lock(); manager && manager->_profile) {
            manager->_profile->SetUserID(id);
            manager->Save(true);
        }
        return CheatAction::None;
    });
    auto unsetId = std::make_shared<Button>("Unset", [weak, idText, preferences] {
        const std::string id = Core::Common::Device::UserID();
        idText->SetValue(id);
        auto prefs = preferences();
        prefs->Delete(Core::Profile::Profile::ID_KEY);
        prefs->Save();
        if (auto manager = weak.lock(); manager && manager->_profile) {
            manager->_profile->SetUserID(id);
            manager->Save(true);
        }
        return CheatAction::None;
    });
    auto copyProfile = std::make_shared<Button>("Copy", [weak] {
        if (auto manager = weak.lock(); manager && manager->_profile) {
            Engine::Device::Clipboard::SetText(manager->DebugJson());
        }
        return CheatAction::None;
    });
    auto resetProfile = std::make_shared<Button>("Reset", [weak] {
        if (auto manager = weak.lock()) manager->ResetProfile();
        return CheatAction::None;
    });

    auto idGroup =
        std::make_shared<GroupH>(std::vector<std::shared_ptr<CheatItem>>{copyId, updateId, unsetId});
    idGroup->SetTitle("User ID");
    auto profileGroup =
        std::make_shared<GroupH>(std::vector<std::shared_ptr<CheatItem>>{copyProfile, resetProfile});
    profileGroup->SetTitle("Profile");
    std::vector<std::shared_ptr<CheatItem>> items{idText, idGroup, profileGroup};
    return {CheatList("!General", std::move(items), 0)};
}

}  // namespace Core::Profile
