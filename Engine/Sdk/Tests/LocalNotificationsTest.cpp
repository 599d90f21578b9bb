#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Engine/Log/LogCapture.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Sdk/LocalNotifications.h"
#include "Engine/Testing/ScratchFolder.h"

using namespace Engine::Sdk;
using Engine::Runtime::TestLoop;

namespace {

class LocalNotificationsTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = Engine::Testing::ScratchFolder() /
                 ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }

    static LocalNotification Note(std::string id, std::int64_t at, std::int64_t repeat = 0) {
        LocalNotification n;
        n.title = "lives_title";
        n.text = "lives_text";
        n.fireTime = at;
        n.repeatInterval = repeat;
        n.intentData = std::move(id);
        n.style = NotificationStyle::BigText;
        n.showInForeground = false;
        return n;
    }

    TestLoop loop;
    std::filesystem::path folder;
};

}  // namespace

TEST_F(LocalNotificationsTest, ScheduleChannelsAndPermissionSurviveAReload) {
    int lives = 0;
    {
        LocalNotifications notifications(folder);
        notifications.RegisterChannel({"app.default", "default", "default", NotificationImportance::High});
        notifications.RegisterChannel({"app.silent", "silent", "silent", NotificationImportance::Low});
        lives = notifications.SendNotification(Note("lives", 1'700'000'000), "app.default");
        int daily = notifications.SendNotification(Note("daily", 1'700'003'600, 86400), "app.silent");
        notifications.SendNotification(Note("gone", 1'700'000'100), "app.default");
        EXPECT_TRUE(notifications.Cancel(daily + 1));
        EXPECT_EQ(notifications.SendNotification(Note("x", 0), "app.unknown"), -1);
        notifications.RequestPermission({});
        EXPECT_FALSE(std::filesystem::exists(notifications.FilePath().string() + ".tmp"));
    }
    LocalNotifications reloaded(folder);
    ASSERT_EQ(reloaded.Channels().size(), 2u);
    EXPECT_EQ(reloaded.Channels()[1].importance, NotificationImportance::Low);
    ASSERT_EQ(reloaded.Scheduled().size(), 2u);
    const auto& first = reloaded.Scheduled()[0];
    EXPECT_EQ(first.id, lives);
    EXPECT_EQ(first.channelId, "app.default");
    EXPECT_EQ(first.notification.intentData, "lives");
    EXPECT_EQ(first.notification.fireTime, 1'700'000'000);
    EXPECT_EQ(first.notification.style, NotificationStyle::BigText);
    EXPECT_FALSE(first.notification.showInForeground);
    EXPECT_EQ(reloaded.Scheduled()[1].notification.repeatInterval, 86400);
    EXPECT_EQ(reloaded.PermissionStatus(), NotificationPermission::Allowed);
    // Ids go on after the reload instead of reusing a cancelled one.
    int next = reloaded.SendNotification(Note("next", 1'700'100'000), "app.default");
    EXPECT_GT(next, reloaded.Scheduled()[1].id);
}

TEST_F(LocalNotificationsTest, DueNotificationsAreShownAndReportedAndRepeatsMoveOn) {
    LocalNotifications notifications(folder);
    notifications.RegisterChannel({"c", "c", "c", NotificationImportance::Default});
    notifications.SendNotification(Note("once", 1000), "c");
    notifications.SendNotification(Note("daily", 1000, 100), "c");
    notifications.SendNotification(Note("later", 5000), "c");
    notifications.SendNotification(Note("dropped", 500), "c");
    std::vector<std::string> received;
    notifications.OnNotificationReceived.Add([&](const std::string& data) { received.push_back(data); });

    // Without the permission due ones are dropped unseen.
    EXPECT_EQ(notifications.DeliverDue(999), 0);
    loop.Step();
    EXPECT_TRUE(received.empty());
    EXPECT_EQ(notifications.Scheduled().size(), 3u);
    notifications.ScriptPermissionAnswer(NotificationPermission::Allowed);
    notifications.RequestPermission({});
    EXPECT_EQ(notifications.DeliverDue(1250), 2);
    loop.Step();
    EXPECT_EQ(received, (std::vector<std::string>{"once", "daily"}));
    EXPECT_EQ(notifications.Displayed().size(), 2u);
    ASSERT_EQ(notifications.Scheduled().size(), 2u);
    EXPECT_EQ(notifications.Scheduled()[0].notification.fireTime, 1300);  // next repeat after now
    notifications.CancelAllDisplayed();
    EXPECT_TRUE(notifications.Displayed().empty());
    notifications.CancelAllScheduled();
    EXPECT_TRUE(LocalNotifications(folder).Scheduled().empty());
}

TEST_F(LocalNotificationsTest, PermissionDialogOnlyForNotRequestedOrDenied) {
    LocalNotifications notifications(folder);
    std::vector<NotificationPermission> answers;
    auto record = [&](NotificationPermission p) { answers.push_back(p); };
    notifications.ScriptPermissionAnswer(NotificationPermission::Denied);
    notifications.RequestPermission(record);
    notifications.ScriptPermissionAnswer(NotificationPermission::DeniedDontAskAgain);
    notifications.RequestPermission(record);
    notifications.ScriptPermissionAnswer(NotificationPermission::Allowed);
    notifications.RequestPermission(record);
    EXPECT_TRUE(answers.empty());
    loop.Step();
    EXPECT_EQ(answers, (std::vector<NotificationPermission>{NotificationPermission::Denied,
                                                            NotificationPermission::DeniedDontAskAgain,
                                                            NotificationPermission::DeniedDontAskAgain}));
    EXPECT_EQ(notifications.PermissionDialogsShown(), 2);
}

TEST_F(LocalNotificationsTest, UnreadableOrTooDeepFileStartsEmptyAndIsReplacedOnSave) {
    const std::string bad[] = {"{ not json", std::string(64, '[') + std::string(64, ']'),
                               R"({"Scheduled": [{"ID": "seven"}]})"};
    for (const auto& text : bad) {
        std::ofstream(folder / LocalNotifications::FileName) << text;
        Engine::Log::LogCapture capture;
        LocalNotifications notifications(folder);
        EXPECT_TRUE(capture.Contains("[Notifications] Unreadable schedule file")) << text;
        EXPECT_TRUE(notifications.Scheduled().empty());
        notifications.RegisterChannel({"c", "c", "c", NotificationImportance::Default});
        EXPECT_EQ(LocalNotifications(folder).Channels().size(), 1u);
    }
}
