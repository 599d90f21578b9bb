/*
 * Owns the journal for the running game: Start loads it and launches a coroutine that sweeps
 * expired entries, callers add or purge through the manager, and LateTick saves when the journal's
 * Dirty flag is set. The constructor's empty journal is replaced by Start, so Start has to come
 * before the first Cache call. Dispose cancels the token that the sweep waits on.
 */
#include "Core/Cache/CacheManager.h"

#include <exception>

#include "Core/Admin/Button.h"
#include "Core/Admin/CheatEvent.h"
#include "Core/Common/Device/Constants.h"
#include "Core/Common/Time/TimeMachine.h"
#include "Core/Persistence/Persistence.h"
#include "Engine/Container/Injector.h"
#include "Engine/Log/Log.h"
#include "Engine/Tasks/Awaitables.h"

namespace Core::Cache {

namespace {

std::int64_t GameMilliseconds() {
    return Core::Common::TimeMachine::NowUnixMilliseconds(true);
}

}  // namespace

CacheManager::CacheManager() : _journal(std::make_shared<CacheJournal>()), _clock(&GameMilliseconds) {}

void CacheManager::Inject(Engine::Container::Injector& injector) {
    _dispatcher = injector.Get<Core::Events::EventDispatcher>();
    Start();
}

void CacheManager::SetClock(Clock clock) {
    // An empty function restores the default, so a sweep never calls an empty std::function.
    _clock = clock ? std::move(clock) : Clock(&GameMilliseconds);
}

void CacheManager::Start() {
    if (_started) return;
    _started = true;
    const std::optional<std::string> text = Core::Persistence::Persistence::Load(CacheJournal::FILENAME);
    std::shared_ptr<CacheJournal> journal;
    if (!text || text->empty()) {
        journal = std::make_shared<CacheJournal>();
    } else {
        try {
            journal = CacheJournal::FromJson(*text);
            // Entries that would act outside the data folder never reach a sweep.
            if (journal->DropInvalidEntries()) journal->Dirty = true;
        } catch (const std::exception& error) {
            Engine::Log::Exception("[Cache] Caching.json", error);
        }
        // Null here means FromJson threw; the empty journal starts dirty so that the next LateTick
        // overwrites the unreadable file.
        if (!journal) {
            journal = std::make_shared<CacheJournal>();
            journal->Dirty = true;
        }
    }
    _journal = std::move(journal);
    SweepLoop(_cancellation.Token()).Forget();
}

void CacheManager::Cache(std::shared_ptr<CacheEntry> entry) {
    _journal->Add(std::move(entry));
}

void CacheManager::Purge(std::string_view key) {
    _journal->Purge(key);
}

void CacheManager::LateTick() {
    if (!_journal->Dirty) return;
    // Cleared before the write, so a save that throws is logged once and not repeated at every
    // tick.
    _journal->Dirty = false;
    try {
        Core::Persistence::Persistence::Save(CacheJournal::FILENAME,
                                             _journal->ToJson(Core::Common::Constants::Debug()));
    } catch (const std::exception& error) {
        Engine::Log::Exception("[Cache] Caching.json", error);
    }
}

void CacheManager::Dispose() {
    _cancellation.Cancel();
}

Engine::Tasks::Task<> CacheManager::SweepLoop(Engine::Tasks::CancellationToken token) {
    // Keeps the manager alive for as long as the coroutine runs, so dropping outside references
    // does not end it: Dispose must cancel the token. The manager must already be owned by a
    // shared_ptr.
    auto self = shared_from_this();
    auto first = Engine::Tasks::Delay(FirstSweepSeconds, token);
    co_await first;
    for (;;) {
        self->_journal->Clear(false, self->_clock());
        auto next = Engine::Tasks::Delay(SweepIntervalSeconds, token);
        co_await next;
    }
}

std::vector<Core::Admin::CheatList> CacheManager::Cheats() {
    // Weak, so a cheat list kept by the caller does not extend the manager's life; a press after
    // it is gone does nothing.
    std::weak_ptr<CacheManager> weak = weak_from_this();
    auto inspect = std::make_shared<Core::Admin::Button>("Inspect Cache", [weak] {
        if (auto self = weak.lock(); self && self->_dispatcher) {
            Core::Admin::CheatEvent info(Core::Admin::CheatEvent::SHOW_INFO, self->_journal->ToJson(true));
            self->_dispatcher->Dispatch(info);
        }
        return Core::Admin::CheatAction::None;
    });
    auto cleanup = std::make_shared<Core::Admin::Button>("Cleanup Cache", [weak] {
        if (auto self = weak.lock()) self->_journal->Clear(false, self->_clock());
        return Core::Admin::CheatAction::Hide;
    });
    return {Core::Admin::CheatList("Quorrel", {inspect, cleanup}, 450)};
}

}  // namespace Core::Cache
