/*
 * Runs the life cycle and timing of notification planning. Setup prepares the scheduler and goes
 * through the permission flow, which sets _active; the start signal sets _isTimerActive, and
 * LateTick begins passes only when both are true. A pass clears the profile and the platform,
 * gathers the producers' candidates, lets NotificationPlanner choose among them, then records and
 * schedules each chosen one and saves the profile. The _scheduled flag stops a repeated pass until
 * Cleanup clears it.
 */
#include "Core/Notifications/NotificationManager.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include <fmt/format.h>

#include "Core/Common/Device/Constants.h"
#include "Core/Common/Time/Time.h"
#include "Core/Common/Time/TimeMachine.h"
#include "Core/Events/ApplicationEventSignal.h"
#include "Core/Events/HandlerTable.h"
#include "Core/Interface/Profile/IProfileManager.h"
#include "Core/Notifications/INotificationScheduler.h"
#include "Core/Notifications/NotificationPlanner.h"
#include "Core/Notifications/NotificationProfile.h"
#include "Core/Notifications/NotificationSchedulerFactory.h"
#include "Core/Notifications/NotificationTracker.h"
#include "Engine/Container/Injector.h"
#include "Engine/Log/Log.h"

namespace Core::Notifications {

using Core::Common::TimeMachine;
using Core::Interface::Notifications::Notification;

namespace {

std::string Date(std::int64_t unixSeconds) {
    return Core::Common::Time::Format(unixSeconds, Core::Common::TimeFormat::u, ":");
}

}  // namespace

void NotificationManager::DeclareHandlers(Core::Events::HandlerTable<NotificationManager>& t) {
    using Core::Events::ApplicationEventSignal;
    t.On(ApplicationEventSignal::STARTED, &NotificationManager::OnStarted, 0)
        .On(ApplicationEventSignal::RESUME, &NotificationManager::OnResume, 0);
}

void NotificationManager::Inject(Engine::Container::Injector& injector) {
    Set(injector.Get<Core::Interface::Profile::IProfileManager>(),
        injector.Get<NotificationSchedulerFactory>(), injector.Get<NotificationTracker>(),
        injector.GetAll<Core::Interface::Notifications::INotificationProducer>());
}

void NotificationManager::Set(std::shared_ptr<Core::Interface::Profile::IProfileManager> profiles,
                              std::shared_ptr<NotificationSchedulerFactory> factory,
                              std::shared_ptr<NotificationTracker> tracker,
                              std::vector<ProducerPtr> producers) {
    _profiles = std::move(profiles);
    _factory = std::move(factory);
    _tracker = std::move(tracker);
    _producers = std::move(producers);
}

std::shared_ptr<NotificationProfile> NotificationManager::Profile() const {
    return _profiles->Get<NotificationProfile>();
}

Engine::Tasks::Task<bool> NotificationManager::Setup() {
    // Held in the coroutine frame, this keeps the manager alive across the wait below. The manager
    // must already be owned by a shared_ptr, or shared_from_this throws.
    auto self = shared_from_this();
    // A scheduler handed in beforehand is kept, and the factory is not asked.
    if (!_scheduler) _scheduler = _factory->Create();
    // The manager owns the scheduler, which holds this handler; a strong pointer here would form a
    // cycle that keeps both alive.
    std::weak_ptr<NotificationManager> weak = self;
    _scheduler->AttachReceived([weak](const std::string& data) {
        if (auto manager = weak.lock()) manager->HandleNotificationReceived(data);
    });
    // Comes after the handler is attached, so an opening reported during initialization already
    // finds it.
    _scheduler->Initialize();
    co_await Register();
    // A refused permission does not fail the set-up.
    co_return true;
}

Engine::Tasks::Task<> NotificationManager::Register() {
    auto self = shared_from_this();
    if (!Profile()->RegistrationComplete()) {
        // Nothing to ask: the permission is already there or no popup is needed, so the flow is
        // closed without a tracked answer.
        if (_scheduler->IsRegistered() || !_scheduler->NeedShowRegisterPopup()) {
            Profile()->CompleteRegistration();
        } else {
            Engine::Log::Info("[NotificationManager] Notification try register");
            std::exception_ptr failure;
            bool granted = false;
            try {
                granted = co_await _scheduler->Register();
            } catch (...) {
                failure = std::current_exception();
            }
            // The value of granted means something only when no exception came, so a failed
            // request is not tracked as a refusal.
            if (failure) {
                // No answer came: the flow may run again at the next start, and the manager
                // runs meanwhile without the permission.
                try {
                    std::rethrow_exception(failure);
                } catch (const std::exception& error) {
                    Engine::Log::Exception("[NotificationManager] Notification register failed, not granted",
                                           error);
                }
            } else {
                if (_tracker) _tracker->TrackRequestPermissionResult(granted);
                // Done for a refusal as well as a grant, so the player is not asked again at a
                // later start.
                Profile()->CompleteRegistration();
            }
        }
    }
    // Means that the flow has ended, not that permission was granted; Schedule() still checks
    // IsRegistered itself.
    _active = true;
}

void NotificationManager::OnStarted() {
    _isTimerActive = true;
}

void NotificationManager::OnResume() {
    if (!_active) return;
    Engine::Log::Info(
        fmt::format("[Notification] OnApplicationResume. Scheduler: {0}, {1}={2}, {3}={4}, {5}={6}",
                    _scheduler ? "set" : "null", "_active", _active, "_isTimerActive", _isTimerActive,
                    "_scheduled", _scheduled));
    // The due time stays as it was. With the last pass at 1000, a resume at 1030 gets its new plan
    // at 1060, while a resume at 2000 gets it on the next LateTick.
    Cleanup();
}

void NotificationManager::LateTick() {
    // With _lastScheduleTime still 0, the first tick after both flags are set plans at once.
    if (!_active || !_isTimerActive) return;
    const std::int64_t now = TimeMachine::NowSeconds(true);
    // A clock set back makes the last pass lie in the future: plan again rather than wait.
    if (now >= _lastScheduleTime + SCHEDULING_INTERVAL || now < _lastPassTime) ScheduleByTimer();
}

// Moves the due time by backdating the last pass. At 1000 with a delay of 10 the base becomes 1000
// + 10 - 60 = 950, and LateTick fires at 950 + 60 = 1010. The latest call wins, and a delay above
// 60 postpones the regular pass.
void NotificationManager::Schedule(double delay) {
    // NaN would pass through std::clamp, and casting NaN or a huge double to an integer is
    // undefined, so non-finite delays become 0 and the others are bounded first. The cast drops
    // fractions: 2.9 counts as 2.
    const double clamped = std::isfinite(delay) ? std::clamp(delay, -1e9, 1e9) : 0.0;
    _lastScheduleTime =
        TimeMachine::NowSeconds(true) + static_cast<std::int64_t>(clamped) - SCHEDULING_INTERVAL;
}

void NotificationManager::ScheduleByTimer() {
    const std::int64_t now = TimeMachine::NowSeconds(true);
    if (Core::Common::Constants::Admin())
        Engine::Log::Info(
            fmt::format("[Notification] Scheduling notifications. Last time scheduled: {0}, diff: {1}",
                        Date(_lastScheduleTime), now - _lastScheduleTime));
    // Both times are stored before the work, so a pass that throws is tried again after the
    // interval rather than on every tick.
    _lastScheduleTime = now;
    _lastPassTime = now;
    // Clears _scheduled from the previous pass, without which Schedule() would return at once. It
    // also removes the old plan when the permission has since been withdrawn and Schedule() does
    // nothing.
    Cleanup();
    Schedule();
    _profiles->Save();
}

void NotificationManager::Cleanup() {
    if (!_active) return;
    _scheduled = false;
    Profile()->Flush();
    _scheduler->Cleanup();
}

void NotificationManager::Schedule() {
    if (_scheduled || !_active || !_scheduler->IsRegistered()) return;
    _scheduled = true;
    Cleanup();
    // Cleanup has just reset the flag, so it is set again; otherwise a second direct call would
    // repeat the pass.
    _scheduled = true;
    const auto planned = Build();
    // The planner returns launch order, so index 0 is the earliest notification.
    for (std::size_t i = 0; i < planned.size(); ++i) ScheduleNotification(static_cast<int>(i), planned[i]);
}

NotificationManager::Notifications NotificationManager::Build() {
    Notifications candidates;
    for (const auto& producer : _producers) {
        if (!producer) continue;
        // One feature's fault must not cost the others their notifications.
        try {
            auto produced = producer->ProduceNotification();
            candidates.insert(candidates.end(), std::make_move_iterator(produced.begin()),
                              std::make_move_iterator(produced.end()));
        } catch (const std::exception& error) {
            Engine::Log::Exception("[Notification] A producer failed and is skipped", error);
        }
    }
    auto profile = Profile();
    // The planner works in unix seconds, unlike the timer's local clock, and the two must not be
    // mixed. The callback may capture the local profile by reference because it is used only
    // during this call.
    return NotificationPlanner::Build(
        std::move(candidates), TimeMachine::NowUnixSeconds(true),
        [&profile](const std::string& id) { return profile->GetDailyShownCount(id); });
}

NotificationManager::Notifications NotificationManager::Build(const std::string& debugKey) {
    Notifications result;
    const std::int64_t now = TimeMachine::NowUnixSeconds(true);
    for (const auto& producer : _producers) {
        if (!producer) continue;
        try {
            // Takes the start as given, without window, limits or sorting. With now at 1000 and a
            // start of 1300, Interval is 300; a start already past gives a negative one.
            for (auto& n : producer->ProduceNotification(debugKey)) {
                n.Timestamp = n.Schedule.From();
                n.Interval = n.Schedule.From() - now;
                result.push_back(std::move(n));
            }
        } catch (const std::exception& error) {
            Engine::Log::Exception("[Notification] A producer failed and is skipped", error);
        }
    }
    return result;
}

// Does not check _active or the permission; callers decide that, and the scheduler must already be
// set.
void NotificationManager::ScheduleNotification(int index, const Notification& notification) {
    Profile()->Add(notification);
    _scheduler->Schedule(index, notification);
    Engine::Log::Info(fmt::format(
        "[Notification] Schedule: {} - {} estimate: {}", notification.ID, Date(notification.Timestamp),
        Core::Common::Time::Format(notification.Timestamp - TimeMachine::NowUnixSeconds(true),
                                   Core::Common::TimeFormat::d_h_m_s_short, ":")));
}

// Reports each name once in the manager's lifetime: two openings with the data "daily" give one
// TrackOpen call. The list of names is held in memory only, so a new run reports them again.
void NotificationManager::HandleNotificationReceived(const std::string& data) {
    const std::string name = data.empty() ? "notification_received" : data;
    if (std::find(_receivedNotificationNames.begin(), _receivedNotificationNames.end(), name) !=
        _receivedNotificationNames.end())
        return;
    _receivedNotificationNames.push_back(name);
    if (_tracker) _tracker->TrackOpen(name);
}

}  // namespace Core::Notifications
