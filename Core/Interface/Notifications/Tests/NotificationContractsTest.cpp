/*
 * Checks the defaults of a fresh Notification and that a JSON row reaches the getters of
 * NotificationData through its Describe.
 */
#include <gtest/gtest.h>

#include "Core/Interface/Notifications/Notification.h"
#include "Core/Interface/Notifications/NotificationData.h"
#include "Core/Json/Json.h"

using namespace Core::Interface::Notifications;

TEST(NotificationContractsTest, ANotificationSoundsByDefaultAndARowReadsItsFields) {
    Notification notification;
    EXPECT_TRUE(notification.Sound);
    EXPECT_FALSE(notification.IsRepeatable);

    auto row = Core::Json::Json::Deserialize<NotificationData>(
        R"({"_id": "lives_full", "_priority": 2, "_delay": 3600, "_range": 7200, "_title": "n.title", "_text": "n.text", "_sound": true})");
    EXPECT_EQ(row.ID(), "lives_full");
    EXPECT_EQ(row.Priority(), 2);
    EXPECT_EQ(row.Delay(), 3600);
    EXPECT_EQ(row.Range(), 7200);
    EXPECT_EQ(row.Title(), "n.title");
    // The field starts as false, so true here shows that "_sound" was really read from the row.
    EXPECT_TRUE(row.Sound());
}
