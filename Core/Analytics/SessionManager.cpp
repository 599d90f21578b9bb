/*
 * Turns application signals into a saved list of play sessions. Setup loads the list, ends what an
 * earlier run left open, starts a new session and launches the keep-alive loop; before it, and
 * after a flush, the signal handlers change nothing. From then on the newest entry is the one that
 * is counted, closed or continued. Count adds elapsed time piece by piece, Report sends the
 * entry's figures to analytics, and Persist rewrites the whole list.
 */
#include "Core/Analytics/SessionManager.h"

#include <typeinfo>

#include <fmt/format.h>

#include "Core/Analytics/QAN.h"
#include "Core/Common/Device/Device.h"
#include "Core/Common/Time/PeriodExtensions.h"
#include "Core/Common/Time/TimeMachine.h"
#include "Core/Events/ApplicationEventSignal.h"
#include "Core/Json/Json.h"
#include "Core/Persistence/Persistence.h"
#include "Engine/Container/Injector.h"
#include "Engine/Log/Log.h"
#include "Engine/Tasks/Awaitables.h"

namespace Core::Analytics {

using Core::Interface::Setup::SetupID;
using Core::Persistence::Persistence;

namespace {

std::int64_t GameNow() {
    return Core::Common::TimeMachine::NowUnixSeconds(true);
}

}  // namespace

SessionManager::SessionManager() : _clock(&GameNow) {
    // The exchange succeeds only while the shared timestamp is still 0, so a second manager in the
    // same process does not move it; StartSession later overwrites it without that condition.
    std::int64_t unset = 0;
    _sessionTimestamp.compare_exchange_strong(unset, GameNow());
}

SessionManager::~SessionManager() {
    _lifetime.Cancel();
}

Core::Interface::Setup::SetupAttribute SessionManager::SetupDeclaration() {
    return {{SetupID::Session}, {}};
}

void SessionManager::DeclareHandlers(Core::Events::HandlerTable<SessionManager>& t) {
    using Core::Events::ApplicationEventSignal;
    t.On(ApplicationEventSignal::PAUSE, &SessionManager::OnClose)
        .On(ApplicationEventSignal::QUIT, &SessionManager::OnClose)
        .On(ApplicationEventSignal::RESUME, &SessionManager::OnResume)
        .On(ApplicationEventSignal::RESTART, &SessionManager::OnRestart)
        .On(ApplicationEventSignal::CLEANUP, &SessionManager::OnCleanup)
        .On(ApplicationEventSignal::FLUSH, &SessionManager::OnFlush);
}

void SessionManager::Inject(Engine::Container::Injector& injector) {
    _analytics = injector.Get<QAN>();
}

void SessionManager::SetClock(Clock clock) {
    // An empty function restores the default, so _clock can be called everywhere without a check.
    _clock = clock ? std::move(clock) : Clock(&GameNow);
}

Engine::Tasks::Task<bool> SessionManager::Setup() {
    _sessions.clear();
    try {
        if (auto text = Persistence::Load(SESSION_FILE); text && !text->empty())
            _sessions = Core::Json::Json::Deserialize<std::vector<Session>>(*text);
    } catch (const std::exception&) {
        // An unreadable history counts as an empty one: set-up goes on, and session numbers begin
        // again at 1.
        _sessions.clear();
    }
    // Must come before StartSession below, which returns at once while this is false, as does
    // Persist.
    _active = true;
    if (_analytics) {
        // StartSession will give the new session this same number, so the parameter already fits
        // it: with 7 as the last stored ID, both arrive at 8.
        _analytics->SetParameter("session_id", SessionID() + 1);
        _analytics->SetParameter("session_version", Core::Common::Device::Version());
    }
    const std::int64_t now = _clock();
    for (auto& session : _sessions) {
        if (session.Status != Session::OPEN) continue;
        // Duration is left at its last counted value, because the time since then may include
        // hours in which the app was not running.
        session.Till = now;
        session.Status = Session::UNCLOSED;
        Report("close", session);
    }
    StartSession();
    // Set-up may run more than once; the flag keeps a second loop from counting and reporting
    // beside the first.
    if (!_looping) {
        _looping = true;
        KeepAliveLoop(weak_from_this(), _lifetime.Token()).Forget();
    }
    co_return true;
}

void SessionManager::Count(Session& session, std::int64_t now) const {
    // Played time never runs backwards: a clock set back adds nothing.
    if (now > session.Live) session.Duration += now - session.Live;
    // Moves even when the clock went back, so counting goes on from the new time. With Live 100, a
    // call at 90 adds nothing and sets Live to 90; a call at 95 then adds 5.
    session.Live = now;
}

void SessionManager::Report(const char* action, const Session& session) const {
    if (!_analytics) return;
    Core::Common::Properties properties;
    properties.Add("session_id", session.ID);
    properties.Add("session_from", session.From);
    properties.Add("session_till", session.Till);
    properties.Add("duration", session.Duration);
    properties.Add("status", session.Status);
    _analytics->LogEvent(std::string("session_") + action, properties);
}

void SessionManager::StartSession() {
    if (!_active) return;
    const std::int64_t now = _clock();
    _sessionTimestamp = now;
    Core::Common::PeriodExtensions::SetSessionTimestamp(now);
    Session session;
    session.ID = SessionID() + 1;
    session.From = session.Live = now;
    _sessions.push_back(session);
    Report("start", _sessions.back());
    if (_analytics) _analytics->SetParameter("session_id", session.ID);
    Persist();
}

void SessionManager::CloseLast() {
    if (!_sessions.empty()) {
        auto& last = _sessions.back();
        const std::int64_t now = _clock();
        Count(last, now);
        last.Till = now;
        last.Status = Session::CLOSED;
        Report("close", last);
    }
    Persist();
}

Engine::Tasks::Task<> SessionManager::KeepAliveLoop(std::weak_ptr<SessionManager> weak,
                                                    Engine::Tasks::CancellationToken token) {
    while (true) {
        co_await Engine::Tasks::Delay(60.0, token);
        // Locked only after the wait and let go at the end of each round, so the loop never keeps
        // the manager alive while it sleeps.
        auto self = weak.lock();
        if (!self) co_return;
        self->KeepAlive();
    }
}

void SessionManager::KeepAlive() {
    // A paused session is CLOSED, so minutes in the background are neither counted nor reported.
    if (_sessions.empty() || _sessions.back().Status != Session::OPEN) return;
    auto& last = _sessions.back();
    Count(last, _clock());
    Report("alive", last);
    Persist();
}

void SessionManager::OnClose() {
    if (_active) CloseLast();
}

void SessionManager::OnResume() {
    if (!_active) return;
    const std::int64_t now = _clock();
    if (!_sessions.empty()) {
        auto& last = _sessions.back();
        // With Till at 1000, a return at 1300 continues the session and one at 1301 starts a new
        // one. Continuing keeps the ID and Duration but moves From and Live to now, so the time
        // away is not counted.
        if (last.Till != 0 && now - last.Till <= CONTINUE_SECONDS) {
            last.From = last.Live = now;
            last.Till = 0;
            last.Status = Session::OPEN;
            Report("start", last);
            Persist();
            return;
        }
        // Reached with an open session when a resume arrives without a pause before it; closing it
        // first keeps two sessions from being open at once.
        if (last.Status == Session::OPEN) CloseLast();
    }
    StartSession();
}

void SessionManager::OnRestart() {
    if (!_active) return;
    CloseLast();
    StartSession();
}

void SessionManager::OnCleanup() {
    if (!_active) return;
    // The manager stays active with no session, so SessionID gives 0 until the next resume or
    // restart, which starts again at 1.
    _sessions.clear();
    Persistence::Delete(SESSION_FILE, false);
}

void SessionManager::OnFlush() {
    _active = false;
}

std::int64_t SessionManager::GetUptime(std::int64_t startTimestamp) const {
    if (!_active) return 0;
    std::vector<const Session*> matching;
    for (const auto& session : _sessions)
        if (session.Status == Session::OPEN || session.From > startTimestamp) matching.push_back(&session);
    const std::int64_t now = _clock();
    if (matching.empty()) return 0;
    if (matching.size() == 1) return now - startTimestamp;
    // The first match counts from the given moment to its Till, those between by Duration, and the
    // last from its From to now. With moment 100, first Till 200, a middle Duration of 50, last
    // From 400 and now 460, that is 100 + 50 + 60 = 210.
    std::int64_t uptime = matching.front()->Till - startTimestamp;
    for (std::size_t i = 1; i + 1 < matching.size(); ++i)
        uptime += std::max<std::int64_t>(0, matching[i]->Duration);
    return uptime + (now - matching.back()->From);
}

// Drops the oldest entries beyond LIMIT before writing; numbering is unaffected, as it follows the
// newest. Erasing shifts the vector, so callers must not use a reference to a session after this
// call.
void SessionManager::Persist() {
    if (!_active) return;
    while (_sessions.size() > LIMIT) _sessions.erase(_sessions.begin());
    // A refused write is thrown so that it ends in the same log line as a serialization error.
    // Neither reaches the caller, and the list in memory stays whole for the next attempt.
    try {
        if (!Persistence::Save(SESSION_FILE, Core::Json::Json::Serialize(_sessions)))
            throw std::runtime_error("cannot write " + std::string(SESSION_FILE));
    } catch (const std::exception& exception) {
        Engine::Log::Error(
            fmt::format("[Session] Persist Exception ({}) - {}", typeid(exception).name(), exception.what()));
        _report = false;
    }
}

}  // namespace Core::Analytics
