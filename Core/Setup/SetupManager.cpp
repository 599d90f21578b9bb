/*
 * Drives set-ups by repeated scans: Run marks an entry as loading and awaits it, Finish records
 * the result, and after a success Scan looks for entries that can now start. Readiness is worked
 * out from the entries' statuses on each call, so the status alone controls progress. Nothing here
 * takes a lock, so the entry list and statuses belong to the main thread, to which Run returns
 * before it calls Finish.
 */
#include "Core/Setup/SetupManager.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "Core/Common/Base/Stopwatch.h"
#include "Core/Interface/Diagnostics/ScopeGuard.h"
#include "Core/Interface/Setup/RequiredSetup.h"
#include "Core/Interface/Setup/SetupEvent.h"
#include "Engine/Log/Log.h"
#include "Engine/Tasks/Awaitables.h"
#include "Engine/Text/TextUtil.h"

namespace Core::Setup {

using Core::Interface::Diagnostics::IScope;
using Core::Interface::Diagnostics::ScopeGuard;
using Core::Interface::Setup::ISetupable;
using Core::Interface::Setup::RequiredSetup;
using Core::Interface::Setup::SetupAttribute;
using Core::Interface::Setup::SetupEvent;
using Core::Interface::Setup::SetupStatus;

namespace {

bool Contains(const std::vector<SetupManager::SetupID>& ids, SetupManager::SetupID id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// One required id among the granted ones is enough for the set-up to get its own trace scope.
bool GrantsRequired(const std::vector<SetupManager::SetupID>& grant) {
    return std::any_of(grant.begin(), grant.end(),
                       [](auto id) { return Contains(RequiredSetup::ID_LIST(), id); });
}

// Milliseconds with their fraction at the stopwatch's 0.1 µs resolution, without an
// exponent or trailing zeros ("12.3456", "0.05", "7").
std::string Milliseconds(Core::Common::Stopwatch::Clock::duration elapsed) {
    std::string text = fmt::format("{:.4f}", std::chrono::duration<double, std::milli>(elapsed).count());
    // Four decimals are always printed, so the trim stops at the point at the latest: "7.0000"
    // becomes "7." and then "7", while "10.0000" keeps its zero and becomes "10".
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}

void LogFailure(const std::string& className, const std::exception_ptr& error) {
    Engine::Log::Error(
        fmt::format("{}: {}", className, Engine::Text::DescribeException(error, "unknown error")));
}

}  // namespace

void SetupManager::Inject(Engine::Container::Injector& injector) {
    _dispatcher = injector.Get<Core::Events::EventDispatcher>();
}

void SetupManager::Dispose() {
    // Cancelling ends the frame wait in Setup. Running set-ups do not get this token and are left
    // to finish.
    _cancellation.Cancel();
    _scope.reset();
    // A setupable may hold the manager; running set-ups keep their own entries.
    _setupables.clear();
}

void SetupManager::RegisterSetupable(std::shared_ptr<ISetupable> setupable, SetupAttribute attribute,
                                     std::string className) {
    if (!setupable) throw std::invalid_argument("Cannot register a null setupable");
    auto entry = std::make_shared<Entry>();
    entry->setupable = std::move(setupable);
    entry->className = std::move(className);
    entry->data.Grant = std::move(attribute.Grant);
    entry->data.Dependencies = std::move(attribute.Dependency);
    // The entry is listed before it starts, because a set-up that finishes at once must already be
    // visible to IsReady.
    _setupables.push_back(entry);
    if (_initialized && IsReady(entry->data.Dependencies)) Run(entry).Forget();
}

Engine::Tasks::Task<> SetupManager::Setup(std::vector<SetupID> ids, std::shared_ptr<IScope> scope) {
    // Keeps the manager alive while this coroutine is suspended, even if its owner lets go of it.
    auto self = shared_from_this();
    auto token = _cancellation.Token();
    // Set before the scan, so that a setupable registered by a set-up that finishes during the
    // scan can start at once.
    _initialized = true;
    _scope = std::move(scope);
    // The asset system is initialised by the launcher before this scene exists.
    Scan();
    // Waits at least one frame, even if all ids are ready. If a requested id is never granted, the
    // wait lasts until Dispose cancels it.
    do {
        co_await Engine::Tasks::NextFrame(token);
    } while (!IsReady(ids));
    _scope.reset();
}

// Several entries may grant the same id. One success is enough, whatever became of the others.
bool SetupManager::IsReady(SetupID id) const {
    return std::any_of(_setupables.begin(), _setupables.end(), [id](const std::shared_ptr<Entry>& entry) {
        return entry->data.Status == SetupStatus::Success && Contains(entry->data.Grant, id);
    });
}

bool SetupManager::IsReady(const std::vector<SetupID>& ids) const {
    return std::all_of(ids.begin(), ids.end(), [this](SetupID id) { return IsReady(id); });
}

float SetupManager::Progress(const std::vector<SetupID>& ids) const {
    if (ids.empty()) return 1.f;
    // A repeated id counts each time: with only Profile granted, {Profile, Profile, World} gives 2
    // of 3.
    const auto ready = std::count_if(ids.begin(), ids.end(), [this](SetupID id) { return IsReady(id); });
    return static_cast<float>(ready) / static_cast<float>(ids.size());
}

std::optional<SetupStatus> SetupManager::StatusOf(const ISetupable& setupable) const {
    for (auto& entry : _setupables)
        if (entry->setupable.get() == &setupable) return entry->data.Status;
    return std::nullopt;
}

void SetupManager::Scan() {
    // By index: a set-up that finishes at once may register more setupables meanwhile.
    for (std::size_t i = 0; i < _setupables.size(); ++i) {
        // Holds its own pointer, since a registration during Run can move the vector's storage.
        auto entry = _setupables[i];
        if (entry->data.Status == SetupStatus::Waiting && IsReady(entry->data.Dependencies))
            Run(entry).Forget();
    }
}

Engine::Tasks::Task<> SetupManager::Run(std::shared_ptr<Entry> entry) {
    auto self = shared_from_this();
    // Loading before the first wait, so no scan starts it twice.
    entry->data.Status = SetupStatus::Loading;
    ScopeGuard trace;
    if (_scope && GrantsRequired(entry->data.Grant)) trace = ScopeGuard(_scope->StartChild(entry->className));

    Core::Common::Stopwatch watch;
    watch.Start();
    bool result = false;
    std::exception_ptr error;
    try {
        bool ready = co_await entry->setupable->Setup();
        result = ready;
    } catch (...) {
        // A catch block cannot contain co_await, so the error is kept and handled after the switch
        // to the main thread.
        error = std::current_exception();
    }
    watch.Stop();
    // The set-up may have finished on a worker: everything below belongs to the main thread.
    co_await Engine::Tasks::SwitchToMainThread();

    if (!error) {
        // Covers the event handlers and the follow-up scan as well, so an error thrown there is
        // logged under this set-up's name.
        try {
            Engine::Log::Info(fmt::format("[Loading] {}: {} ({}ms)", entry->className,
                                          result ? "success!" : "failure!", Milliseconds(watch.Elapsed())));
            Finish(*entry, result);
            co_return;
        } catch (...) {
            error = std::current_exception();
        }
    }
    LogFailure(entry->className, error);
    // A failure that is already recorded is not announced a second time, while an error after a
    // recorded success turns the entry into a failure.
    if (entry->data.Status != SetupStatus::Failure) Finish(*entry, false);
}

void SetupManager::Finish(Entry& entry, bool success) {
    // The status changes before the event goes out, so handlers that ask IsReady see the new
    // state. Dependants start only after the handlers have run.
    entry.data.Status = success ? SetupStatus::Success : SetupStatus::Failure;
    if (_dispatcher)
        _dispatcher->Dispatch(
            SetupEvent(success ? SetupEvent::SUCCESS : SetupEvent::FAILURE, entry.data.Grant));
    if (success) Scan();
}

}  // namespace Core::Setup
