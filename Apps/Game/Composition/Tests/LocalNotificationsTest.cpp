// The game's local notifications: the permission asked once, the lives' notification planned
// into the device's schedule when lives go missing.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "Apps/Game/Composition/Tests/ComposedGame.h"
#include "Core/Analytics/QAN.h"
#include "Core/Analytics/Testing/LoggedEvents.h"
#include "Core/Common/Time/ManualClockSource.h"
#include "Core/Common/Time/TimeMachine.h"
#include "Core/Interface/Profile/IProfileManager.h"
#include "Core/Notifications/NotificationManager.h"
#include "Core/Notifications/NotificationProfile.h"
#include "Engine/Sdk/LocalNotifications.h"
#include "Game/Lives/LivesManager.h"

namespace {

// Drives the composed game on a clock that the test moves by hand, and checks that a lost life
// puts one lives entry into the device's schedule after a short delay. Each check of the delay
// takes two moves: Advance changes the time, then Step lets the game act on it. The clock source
// is static state shared with the game, so it is set before the game is built and taken away after
// the game is gone.
TEST(LocalNotificationsTest, LostLivesArePlannedAsTheLivesNotificationWithinSeconds) {
    // Noon, so that the lives' hour-long window lies inside the allowed hours.
    auto clock = std::make_shared<Core::Common::ManualClockSource>(
        Core::Common::UtcDateTime(std::chrono::seconds(1773144000)), std::chrono::seconds(0));
    Core::Common::TimeMachine::SetClockSource(clock);
    {
        // The inner block ends the game's life before the clock source is reset below, so the
        // game's teardown still runs on the manual clock.
        Apps::Game::Composition::Testing::ComposedGame play("local-notifications");
        auto& loop = play.loop;
        auto manager = play.Get<Core::Notifications::NotificationManager>();
        // The later steps rely on the manager's timer, so the wait covers it as well as the start
        // of the game.
        ASSERT_TRUE(loop.StepUntil(
            [&] { return play.game->Started() && manager->Active() && manager->TimerActive(); }));
        auto platform = play.Get<Engine::Sdk::LocalNotifications>();
        EXPECT_EQ(platform->PermissionDialogsShown(), 1);
        EXPECT_EQ(Core::Analytics::Testing::LoggedEvents(play.Get<Core::Analytics::QAN>())
                      .EventsNamed("notification_popup_show")
                      .size(),
                  1u);
        EXPECT_EQ(Core::Analytics::Testing::LoggedEvents(play.Get<Core::Analytics::QAN>())
                      .EventsNamed("notification_allow")
                      .size(),
                  1u);
        loop.Step();
        // The shipped leagues run plans its own reminders beside.
        const auto lives = [&] {
            // The list is built anew from the schedule on each call, so the same lambda serves
            // before and after the loss. It matches by prefix, which leaves out the leagues'
            // reminders.
            std::vector<std::string> planned;
            for (const auto& each : platform->Scheduled())
                if (each.notification.intentData.starts_with("lives"))
                    planned.push_back(each.notification.intentData);
            return planned;
        };
        EXPECT_TRUE(lives().empty()) << "every life is there";

        auto livesManager = play.Get<::Game::Lives::LivesManager>();
        // Consuming puts a life in play and forfeiting gives it up; the pair makes one life
        // missing.
        livesManager->ConsumeLives();
        livesManager->ForfeitLives();
        ASSERT_GE(livesManager->MissingLives(), 1);
        clock->Advance(std::chrono::seconds(2));
        loop.Step();
        EXPECT_TRUE(lives().empty());
        // The delay is bracketed: 2 seconds after the loss nothing is planned, and at 2 + 2 = 4
        // seconds the entry must be there.
        clock->Advance(std::chrono::seconds(2));
        loop.Step();
        ASSERT_EQ(lives().size(), 1u);
        const auto& sent =
            std::find_if(platform->Scheduled().begin(), platform->Scheduled().end(), [](const auto& each) {
                return each.notification.intentData == "lives_maximum";
            })->notification;
        EXPECT_EQ(sent.intentData, "lives_maximum");
        EXPECT_EQ(sent.title, "Lives are full");
        EXPECT_GT(sent.fireTime, Core::Common::TimeMachine::NowUnixSeconds(true));
        auto record = play.Get<Core::Interface::Profile::IProfileManager>()
                          ->Get<Core::Notifications::NotificationProfile>();
        // The profile's record covers the whole schedule, the other reminders included, so it is
        // compared with the full size and not with 1.
        EXPECT_EQ(record->Notifications().size(), platform->Scheduled().size());
        EXPECT_TRUE(record->RegistrationComplete());
    }
    Core::Common::TimeMachine::SetClockSource(nullptr);
}

}  // namespace
