#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "Core/Admin/ICheatProvider.h"
#include "Core/Cache/CacheEntry.h"
#include "Core/Cache/CacheJournal.h"
#include "Core/Events/EventDispatcher.h"
#include "Engine/Container/IDisposable.h"
#include "Engine/Container/IInjectable.h"
#include "Engine/Container/ILateTickable.h"
#include "Engine/Tasks/CancellationTokenSource.h"
#include "Engine/Tasks/Task.h"

namespace Core::Cache {

// Keeps the journal of downloaded content, writes it as "Caching.json" at the late tick
// after a change, and sweeps expired entries 6 minutes after start and then every hour of
// scaled frame time, deleting what they stand for. The file is indented while the debug
// flag is on. Main thread only.
class CacheManager : public Engine::Container::IInjectable,
                     public Engine::Container::ILateTickable,
                     public Engine::Container::IDisposable,
                     public Core::Admin::ICheatProvider,
                     public std::enable_shared_from_this<CacheManager> {
public:
    // Unix milliseconds of the game clock, time-lapse included (TimeMachine by default).
    using Clock = std::function<std::int64_t()>;

    static constexpr double FirstSweepSeconds = 6 * 60;
    static constexpr double SweepIntervalSeconds = 60 * 60;

    CacheManager();

    // Takes the dispatcher, then starts (below).
    void Inject(Engine::Container::Injector& injector) override;

    // Reads "Caching.json" and starts the sweep loop; call once (injection does).
    void Start();

    void Cache(std::shared_ptr<CacheEntry> entry);
    template <class T>
    std::shared_ptr<T> Get(std::string_view key) const {
        return std::dynamic_pointer_cast<T>(_journal->Get(key));
    }
    void Purge(std::string_view key);

    // Writes the journal when it changed; a failed write waits for the next change.
    void LateTick() override;
    // Ends the sweep loop.
    void Dispose() override;

    // "Quorrel" (priority 450): "Inspect Cache" and "Cleanup Cache".
    std::vector<Core::Admin::CheatList> Cheats() override;
    int Priority() const override { return 2; }

    const CacheJournal& Journal() const { return *_journal; }
    void SetClock(Clock clock);
    void SetDispatcher(std::shared_ptr<Core::Events::EventDispatcher> dispatcher) {
        _dispatcher = std::move(dispatcher);
    }

private:
    Engine::Tasks::Task<> SweepLoop(Engine::Tasks::CancellationToken token);

    std::shared_ptr<Core::Events::EventDispatcher> _dispatcher;
    std::shared_ptr<CacheJournal> _journal;
    Clock _clock;
    bool _started = false;
    Engine::Tasks::CancellationTokenSource _cancellation;
};

}  // namespace Core::Cache
