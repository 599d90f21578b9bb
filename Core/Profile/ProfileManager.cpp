#include "Core/Profile/ProfileManager.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <stdexcept>
#include <system_error>
#include <utility>

#include <fmt/format.h>

#include "Core/Common/Device/Constants.h"
#include "Core/Common/Device/Device.h"
#include "Core/Events/ApplicationEventSignal.h"
#include "Core/Events/EventDispatcher.h"
#include "Core/Events/SignalEvent.h"
#include "Core/Json/Json.h"
#include "Core/Persistence/Persistence.h"
#include "Engine/Device/DeviceIds.h"
#include "Engine/Log/Log.h"
#include "Engine/Prefs/Preferences.h"
#include "Engine/Runtime/MainLoop.h"
#include "Engine/Runtime/Time.h"
#include "Engine/Tasks/Awaitables.h"

namespace Core::Profile {

using Core::Interface::Profile::ProfileRecord;

namespace {

Core::Json::Formatting FileFormatting() {
    return Core::Common::Constants::Debug() ? Core::Json::Formatting::Indented : Core::Json::Formatting::None;
}

// The wait before the retry after that many failed saves in a row: 1 s, doubling, to 60 s.
double RetryDelay(int failures) {
    constexpr double First = 1.0;
    constexpr double Longest = 60.0;
    return std::min(Longest, First * std::ldexp(1.0, std::min(failures, 16) - 1));
}

double Now() {
    return Engine::Runtime::Time::RealtimeSinceStartup();
}

std::string CurrentErrorText() {
    try {
        throw;
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "unknown error";
    }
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
    std::lock_guard lock(_mutex);
    return _thread && !_saveState->finished.load();
}

void ProfileManager::JoinSaveThread() {
    std::unique_ptr<std::thread> thread;
    std::shared_ptr<SaveState> state;
    {
        std::lock_guard lock(_mutex);
        thread = std::move(_thread);
        state = std::move(_saveState);
    }
    if (thread && thread->joinable()) thread->join();
    if (state) SaveEnded(state->written, "[Profile] Save failed, retrying: " + state->failure);
}

void ProfileManager::CollectFinishedSave() {
    {
        std::lock_guard lock(_mutex);
        if (!_thread || !_saveState->finished.load()) return;
    }
    JoinSaveThread();
}

void ProfileManager::SaveEnded(bool written, const std::string& failureLog) {
    if (written) {
        if (_failures > 0)
            Engine::Log::Info(fmt::format("[Profile] Saved again after {} failed attempts", _failures));
        _failures = 0;
        _retryAt = 0.0;
        _saveFailed.store(false);
        return;
    }
    // Not written: keep the request, and wait longer after every failure in a row.
    _dirty = true;
    if (_failures == 0) Engine::Log::Error(failureLog);
    ++_failures;
    _retryAt = Now() + RetryDelay(_failures);
    _saveFailed.store(true);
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
        std::lock_guard lock(_mutex);
        if (_thread && !_saveState->finished.load()) {
            _dirty = true;  // one save at a time: the next late tick tries again
            return;
        }
    }
    JoinSaveThread();  // the last one has ended; this only collects it
    if (!_profile) return;

    // Play time in whole seconds; the stamp is truncated too, so nothing is lost over
    // many saves.
    const double now = Engine::Runtime::Time::TimeSinceStart();
    const auto spent = static_cast<std::int64_t>(std::trunc(now - static_cast<double>(_stamp)));
    // The stored total may be any value: at the end of the range it stays there.
    std::int64_t total = 0;
    if (__builtin_add_overflow(_profile->Timespend(), spent, &total))
        total =
            spent < 0 ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
    _profile->SetTimespend(total);
    _stamp = static_cast<std::int64_t>(std::trunc(now));

    // Cleared before the snapshot: a change later in this frame leads to the next save.
    ProfileRecord::Reset();
    _dirty = false;
    if (!_active) return;

    std::string snapshot;
    try {
        snapshot = Core::Json::Json::Serialize(*_profile, FileFormatting());
    } catch (...) {
        // Nothing to write; the changes stay marked so that a later save can write them.
        SaveEnded(false, fmt::format("[Profile] Can't save Profile: {}", CurrentErrorText()));
        return;
    }
    StartSave(std::move(snapshot));
}

void ProfileManager::StartSave(std::string text) {
    auto state = std::make_shared<SaveState>();
    auto snapshot = std::make_shared<const std::string>(std::move(text));
    try {
        std::lock_guard lock(_mutex);
        _thread = std::make_unique<std::thread>([state, writer = _writer, snapshot] {
            Write(writer, *snapshot, *state);
            state->finished.store(true);
        });
        _saveState = state;
        return;
    } catch (const std::system_error& error) {
        Engine::Log::Error(std::string("[Profile] Can't create thread to save Profile: ") + error.what());
    }
    // No thread to be had: write here and now.
    Write(_writer, *snapshot, *state);
    SaveEnded(state->written, "[Profile] Save failed, retrying: " + state->failure);
}

void ProfileManager::Write(const Writer& writer, const std::string& text, SaveState& state) noexcept {
    try {
        state.written = writer(text);
    } catch (...) {
        state.written = false;
        try {
            state.failure = CurrentErrorText();
        } catch (...) {
            // No memory for the text: the default one stays.
        }
    }
}

void ProfileManager::LateTick() {
    if (!_profile) return;
    CollectFinishedSave();  // its outcome decides when the next save may run
    if (!ProfileRecord::Dirty() && !_dirty) return;
    if (_failures > 0 && Now() < _retryAt) return;
    Save(true);
}

void ProfileManager::OnQuit() {
    try {
        // A save under way holds an older snapshot: let it end, then write the latest
        // state and wait for that too.
        JoinSaveThread();
        if (_profile) Save(true);
        JoinSaveThread();
    } catch (...) {
        Engine::Log::Error("[Profile] Can't join thread - " + CurrentErrorText());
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
                return name != Engine::Prefs::Preferences::FileName &&
                       name != Engine::Device::DeviceIds::FileName;
            });
            Engine::Runtime::MainLoop::Instance().RequestQuit();
        }
    }(self)
                                                       .Forget();
}

}  // namespace Core::Profile
