#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Core/Analytics/Session.h"
#include "Core/Events/HandlesEvents.h"
#include "Core/Interface/Setup/ISetupable.h"
#include "Core/Interface/Setup/SetupAttribute.h"
#include "Engine/Container/IInjectable.h"
#include "Engine/Tasks/CancellationTokenSource.h"

namespace Core::Analytics {

class QAN;

// The history of play sessions (foreground stretches) in "Sessions.json", reported to
// analytics as "session_start", "session_alive" (every minute) and "session_close". A
// return within 300 seconds of a pause continues the session. Its set-up grants the
// session id on which the analytics set-up waits, so a start's events are held by the
// analytics service and sent right after its set-up. Main thread only.
class SessionManager : public Core::Events::HandlesEvents<SessionManager>,
                       public Engine::Container::IInjectable,
                       public Core::Interface::Setup::ISetupable,
                       public std::enable_shared_from_this<SessionManager> {
public:
    static constexpr std::size_t LIMIT = 100;
    static constexpr const char* SESSION_FILE = "Sessions.json";
    static constexpr std::int64_t CONTINUE_SECONDS = 300;
    using Clock = std::function<std::int64_t()>;

    SessionManager();
    ~SessionManager() override;

    static Core::Interface::Setup::SetupAttribute SetupDeclaration();
    static void DeclareHandlers(Core::Events::HandlerTable<SessionManager>& t);
    void Inject(Engine::Container::Injector& injector) override;
    void SetAnalytics(std::shared_ptr<QAN> analytics) { _analytics = std::move(analytics); }
    // The game clock with its time-lapse unless set (tests move their own).
    void SetClock(Clock clock);

    Engine::Tasks::Task<bool> Setup() override;

    // Seconds played since the moment (unix seconds).
    std::int64_t GetUptime(std::int64_t startTimestamp) const;
    std::int32_t SessionID() const { return _sessions.empty() ? 0 : _sessions.back().ID; }
    static std::int64_t SessionTimestamp() { return _sessionTimestamp.load(); }
    const std::vector<Session>& Sessions() const { return _sessions; }
    bool IsActive() const { return _active; }

    void OnClose();
    void OnResume();
    void OnRestart();
    void OnCleanup();
    void OnFlush();
    // One keep-alive step (the loop runs it every minute).
    void KeepAlive();

private:
    static Engine::Tasks::Task<> KeepAliveLoop(std::weak_ptr<SessionManager> weak,
                                               Engine::Tasks::CancellationToken token);
    void StartSession();
    void CloseLast();
    void Count(Session& session, std::int64_t now) const;
    void Report(const char* action, const Session& session) const;
    void Persist();

    std::shared_ptr<QAN> _analytics;
    Clock _clock;
    std::vector<Session> _sessions;
    bool _active = false;
    bool _report = true;
    bool _looping = false;
    Engine::Tasks::CancellationTokenSource _lifetime;
    static inline std::atomic<std::int64_t> _sessionTimestamp{0};
};

}  // namespace Core::Analytics
