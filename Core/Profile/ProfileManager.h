#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Core/Events/HandlerTable.h"
#include "Core/Events/HandlesEvents.h"
#include "Core/Interface/Profile/IProfileManager.h"
#include "Core/Profile/Profile.h"
#include "Engine/Container/IDisposable.h"
#include "Engine/Container/ILateTickable.h"
#include "Engine/Container/Injector.h"
#include "Engine/Tasks/Task.h"

namespace Core::Events {
class EventDispatcher;
}

namespace Core::Profile {

// Keeps the installed profile saved. On every late tick after a change it adds the play
// time, takes a snapshot on the main thread (the profile's JSON text) and writes it on a
// worker thread of its own, one save at a time: a request while a save runs is retried on
// the next late tick. A failed write keeps the changes marked and is retried on a later
// late tick, backing off on the loop's unscaled clock from one second, doubling, to a
// minute; a run of failures is logged once when it starts and once when a write succeeds
// again. On "ApplicationEventSignal.QUIT" a running save is waited for and then the latest
// state is saved once more and waited for. Nothing a writer throws leaves the save thread.
class ProfileManager final : public Core::Interface::Profile::IProfileManager,
                             public Engine::Container::ILateTickable,
                             public Engine::Container::IDisposable,
                             public Core::Events::HandlesEvents<ProfileManager>,
                             public std::enable_shared_from_this<ProfileManager> {
public:
    // Writes one snapshot; true once it is on disk.
    using Writer = std::function<bool(const std::string& text)>;

    ProfileManager();
    ~ProfileManager() override;

    void Inject(Engine::Container::Injector& injector);
    static void DeclareHandlers(Core::Events::HandlerTable<ProfileManager>& table);

    // Installs the profile and lets saves start.
    void Initialize(std::shared_ptr<Core::Profile::Profile> profile);
    const std::shared_ptr<Core::Profile::Profile>& Profile() const { return _profile; }

    // Without force only marks a save for the next late tick; with force saves now unless
    // a save is running (also while failed saves back off).
    void Save(bool force);
    void Save() override { Save(true); }

    void LateTick() override;
    void OnQuit();
    void Dispose() override;

    // Stops saving for good (the profile reset): true once no save runs any more; false
    // when saving was already off.
    Engine::Tasks::Task<bool> Deactivate();
    // Stops saving, sends "ApplicationEventSignal.FLUSH", deletes the data folder's content
    // but the device preferences and ids, and asks the loop to quit (the reset cheat).
    void ResetProfile();
    bool Active() const { return _active; }

    // Whether a save thread exists that has not finished.
    bool IsSaving() const;
    // Waits for the running save, if any, and takes its outcome.
    void JoinSaveThread();
    // False after a write failed, until a write succeeds.
    bool LastSaveSucceeded() const { return !_saveFailed.load(); }
    // Replaces the writer (tests and tools); the default saves "Profile.json" through
    // Persistence.
    void SetWriter(Writer writer);

    // IProfileManager
    std::string UserID() override;
    std::string UserSeed() override;
    std::int64_t SaveID() const override;
    Core::Json::Version InstallVersion() const override;
    Core::Json::Version CurrentVersion() const override;
    std::int64_t Timestamp() const override;
    std::int64_t Timespend() const override;
    std::int64_t Timelapse() const override;
    void SetTimelapse(std::int64_t value) override;
    bool IsInitial() const override;
    Core::Interface::Profile::ProfileParameters Parameters() override;
    std::string DebugJson() override;

protected:
    std::shared_ptr<Core::Interface::Profile::ProfileRecord> GetRecord(const std::type_info& type,
                                                                       RecordFactory create) override;

private:
    // What one save thread shares with the manager; it outlives both. The thread fills in
    // the outcome before it sets `finished`.
    struct SaveState {
        std::atomic<bool> finished{false};
        bool written = false;
        std::string failure = "the file could not be written";
    };

    Core::Profile::Profile& Installed() const;
    void StartSave(std::string text);
    // Runs on the save thread (or on the main thread when no thread can be made), with the
    // writer taken when the save started (SetWriter may replace the field meanwhile).
    static void Write(const Writer& writer, const std::string& text, SaveState& state) noexcept;
    // Main thread: the outcome of a save decides the next retry and what is logged.
    void SaveEnded(bool written, const std::string& failureLog);
    // Collects the save thread once it has finished.
    void CollectFinishedSave();

    std::shared_ptr<Core::Profile::Profile> _profile;
    std::shared_ptr<Core::Events::EventDispatcher> _dispatcher;
    std::int64_t _stamp = 0;
    std::atomic<bool> _dirty{false};
    std::atomic<bool> _saveFailed{false};
    bool _active = false;
    Writer _writer;
    // Failed saves in a row, and the unscaled loop time before which none is retried.
    int _failures = 0;
    double _retryAt = 0.0;

    // Guards _thread and _saveState only.
    mutable std::mutex _mutex;
    std::unique_ptr<std::thread> _thread;
    std::shared_ptr<SaveState> _saveState;
};

}  // namespace Core::Profile
