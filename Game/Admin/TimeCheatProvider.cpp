/*
 * Builds one panel of clock texts and buttons and keeps the texts current. Inject fetches the
 * services, builds the panel and starts a loop that calls Refresh; the offset buttons go through
 * SetTimelapse, which changes the static TimeMachine and refreshes at once. The buttons and the
 * loop reach the provider through weak pointers, so its lifetime stays with its owner.
 */
#include "Game/Admin/TimeCheatProvider.h"

#include <chrono>
#include <cmath>

#include <fmt/format.h>

#include "Core/Admin/Button.h"
#include "Core/Admin/Group.h"
#include "Core/Admin/Text.h"
#include "Core/Common/Time/Time.h"
#include "Core/Common/Time/TimeMachine.h"
#include "Core/Events/EventDispatcher.h"
#include "Core/Interface/Profile/IProfileManager.h"
#include "Engine/Container/Injector.h"
#include "Engine/Runtime/Time.h"
#include "Engine/Tasks/Awaitables.h"
#include "Engine/Tasks/Task.h"

namespace Game::Admin {

using Core::Admin::CheatAction;
using Core::Admin::CheatItem;

namespace {

// "yyyy.MM.dd HH:mm:ss" of a local date and time.
std::string Stamp(Core::Common::LocalDateTime time) {
    // floor rounds down before the epoch as well, so the time of day never becomes negative. 90061
    // seconds after the epoch split into day 1 and 3661 seconds, giving 1970.01.02 01:01:01.
    const auto seconds = std::chrono::floor<std::chrono::seconds>(time);
    const auto day = std::chrono::floor<std::chrono::days>(seconds);
    const std::chrono::year_month_day date{day};
    const std::chrono::hh_mm_ss clock{seconds - day};
    return fmt::format("{:04}.{:02}.{:02} {:02}:{:02}:{:02}", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                       clock.hours().count(), clock.minutes().count(), clock.seconds().count());
}

// Refreshes the texts every scaled second for as long as the provider lives.
Engine::Tasks::Task<> RefreshLoop(std::weak_ptr<TimeCheatProvider> weak,
                                  Engine::Tasks::CancellationToken token) {
    while (!token.IsCancellationRequested()) {
        {
            // The strong reference lives only in this inner block. Held across the co_await, it
            // would keep the provider alive for as long as the loop sleeps.
            auto self = weak.lock();
            if (!self) co_return;
            self->Refresh();
        }
        // The delay follows the time scale: at "Time Speed X 0.5" the texts change every two real
        // seconds.
        co_await Engine::Tasks::Delay(1.0, token);
    }
}

}  // namespace

// Needs the provider to be owned by a shared_ptr already; otherwise weak_from_this is empty, the
// offset buttons do nothing and the loop ends on its first pass.
void TimeCheatProvider::Inject(Engine::Container::Injector& injector) {
    _dispatcher = injector.Get<Core::Events::EventDispatcher>();
    _profileManager = injector.Get<Core::Interface::Profile::IProfileManager>();
    Build();
    // Started after Build, because Refresh dereferences the three texts without a check.
    RefreshLoop(weak_from_this(), _lifetime.Token()).Forget();
}

// Ends the loop when it next tests the token. The buttons do not look at the token; they work for
// as long as the provider exists.
void TimeCheatProvider::Dispose() {
    _lifetime.Cancel();
}

void TimeCheatProvider::Build() {
    _gametime = std::make_shared<Core::Admin::Text>("");
    _realtime = std::make_shared<Core::Admin::Text>("");
    _timelapse = std::make_shared<Core::Admin::Text>("");
    // The provider owns the panel and the panel owns the buttons, so a strong pointer in a button
    // would close a cycle and nothing in it would be freed.
    std::weak_ptr<TimeCheatProvider> weak = weak_from_this();
    // Makes a row of buttons that add to the current offset: with 300 in force, "-10 min" leads to
    // -300. A "1 month" step is 30 days, 30 * 86400 = 2592000.
    auto steps = [&](const std::vector<std::pair<const char*, std::int64_t>>& list) {
        std::vector<std::shared_ptr<CheatItem>> buttons;
        buttons.reserve(list.size());
        for (const auto& [label, seconds] : list) {
            // The seconds are copied into the handler, since the list is gone by the time the
            // button is pressed.
            buttons.push_back(std::make_shared<Core::Admin::Button>(label, [weak, seconds = seconds] {
                if (auto self = weak.lock())
                    self->SetTimelapse(Core::Common::TimeMachine::Timelapse() + seconds);
                return CheatAction::None;
            }));
        }
        return std::make_shared<Core::Admin::GroupH>(std::move(buttons));
    };
    // These handlers capture no provider, as the time scale belongs to the engine, so they work
    // even after it is gone. Unlike the offset buttons they return Hide.
    auto speed = [](const char* label, float scale) {
        return std::make_shared<Core::Admin::Button>(label, [scale] {
            Engine::Runtime::Time::SetTimeScale(scale);
            return CheatAction::Hide;
        });
    };
    _panel = std::make_shared<Core::Admin::GroupV>(std::vector<std::shared_ptr<CheatItem>>{
        std::make_shared<Core::Admin::GroupH>(
            std::vector<std::shared_ptr<CheatItem>>{_gametime, _realtime, _timelapse}),
        steps({{"1 min", 60},
               {"5 min", 300},
               {"10 min", 600},
               {"1 hour", 3600},
               {"1 day", 86400},
               {"1 month", 2592000}}),
        steps({{"-1 min", -60},
               {"-5 min", -300},
               {"-10 min", -600},
               {"-1 hour", -3600},
               {"-1 day", -86400},
               {"-1 month", -2592000}}),
        std::make_shared<Core::Admin::Button>("Reset Timelapse",
                                              [weak] {
                                                  if (auto self = weak.lock()) self->SetTimelapse(0);
                                                  return CheatAction::None;
                                              }),
        std::make_shared<Core::Admin::GroupH>(std::vector<std::shared_ptr<CheatItem>>{
            speed("Time Speed X 0.5", 0.5f), speed("Time Speed X 1", 1.f), speed("Time Speed X 2", 2.f)})});
    // Fills the texts, which were created empty.
    Refresh();
}

// Valid after Inject, as _panel is null before it. Every call wraps the same panel, so lists
// handed out earlier show the refreshed texts too.
std::vector<Core::Admin::CheatList> TimeCheatProvider::Cheats() {
    return {Core::Admin::CheatList("!General", std::vector<std::shared_ptr<CheatItem>>{_panel}, 975)};
}

// Needs _dispatcher, so it must not be called before Inject. The value is absolute; the step
// buttons add the current offset themselves.
void TimeCheatProvider::SetTimelapse(std::int64_t seconds) {
    // The callback holds the profile weakly and stores nothing if the profile has gone by the time
    // it runs.
    std::weak_ptr<Core::Interface::Profile::IProfileManager> profile = _profileManager;
    Core::Common::TimeMachine::ChangeTimelapse(seconds, *_dispatcher, [profile](std::int64_t value) {
        if (auto held = profile.lock()) held->SetTimelapse(value);
    });
    // Shows the new offset at once instead of at the loop's next pass.
    Refresh();
}

std::string TimeCheatProvider::TimelapseText(std::int64_t seconds) {
    // The magnitude passes through single precision, as the clock's display always has.
    const auto magnitude = static_cast<std::int64_t>(static_cast<float>(std::llabs(seconds)));
    // The sign comes from the argument, as the magnitude has lost it, and zero counts as plus.
    // 90061 gives "+01:01:01:01".
    return std::string("Timelapse:\n") + (seconds < 0 ? "-" : "+") +
           Core::Common::Time::Format(magnitude, Core::Common::TimeFormat::dd_hh_mm_ss, ":");
}

void TimeCheatProvider::Refresh() {
    _gametime->SetValue("Game time:\n" + Stamp(Core::Common::TimeMachine::Now(true)));
    _realtime->SetValue("Real time:\n" + Stamp(Core::Common::TimeMachine::Now(false)));
    _timelapse->SetValue(TimelapseText(Core::Common::TimeMachine::Timelapse()));
}

}  // namespace Game::Admin
