#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Log/LogCapture.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Sdk/DebugConsole.h"
#include "Engine/Sdk/DeviceBridge.h"
#include "Engine/Sdk/Haptics.h"
#include "Engine/Sdk/NativePopups.h"
#include "Engine/Sdk/SupportDesk.h"

using namespace Engine::Sdk;
using Engine::Runtime::TestLoop;

TEST(HapticsTest, NoDeviceIsUnavailableAndASimulatedOneObeysTheFlags) {
    Haptics haptics;
    haptics.Initialize();
    EXPECT_FALSE(haptics.IsAvailable());
    EXPECT_FALSE(haptics.Capabilities().hasAmplitudeControl);
    haptics.PlayPreset(HapticPreset::Success);
    EXPECT_TRUE(haptics.Played().empty());

    HapticCapabilities device;
    device.versionSupported = true;
    device.hasVibrator = true;
    haptics.SimulateDevice(device);
    EXPECT_TRUE(haptics.IsAvailable());
    haptics.PlayPreset(HapticPreset::LightImpact);
    haptics.PlayConstant(1.f, 1.f, 3.f);
    haptics.SetRingerMode(RingerMode::Silent);
    haptics.PlayPreset(HapticPreset::Failure);
    haptics.SetRingerMode(RingerMode::Vibrate);
    haptics.SetHapticsEnabled(false);
    haptics.PlayPreset(HapticPreset::Failure);
    haptics.Stop();
    ASSERT_EQ(haptics.Played().size(), 2u);
    EXPECT_EQ(haptics.Played()[0].preset, HapticPreset::LightImpact);
    EXPECT_TRUE(haptics.Played()[1].constant);
    EXPECT_EQ(haptics.StopCalls(), 1);
}

TEST(NativePopupsTest, HeadlessPopupsAreLoggedAndAnsweredByTheScriptOnALaterFrame) {
    TestLoop loop;
    NativePopups popups;
    Engine::Log::LogCapture capture;
    popups.ScriptAnswer(1);
    popups.ScriptAnswer(7);  // no such button: closed
    std::vector<int> answers;
    auto record = [&](int button) { answers.push_back(button); };
    popups.Show({"No connection", "Check your network", {"Retry", "Cancel"}}, record);
    popups.Show({"Rate us", "Enjoying the game?", {"Yes", "Later"}}, record);
    popups.Show({"Info", "Saved", {}}, record);
    EXPECT_TRUE(answers.empty());
    loop.Step();
    EXPECT_EQ(answers, (std::vector<int>{1, NativePopups::Closed, 0}));
    EXPECT_TRUE(capture.Contains("[NativePopup] No connection: Check your network [Retry, Cancel] -> 1"));
    EXPECT_EQ(popups.Shown()[2].buttons, (std::vector<std::string>{"OK"}));
}

TEST(DebugConsoleTest, KeepsTheLatestLinesUpToItsCapacity) {
    TestLoop loop;
    DebugConsole console(3);
    for (int i = 0; i < 5; ++i) Engine::Log::Info("line " + std::to_string(i));
    Engine::Log::Warning("careful");
    EXPECT_TRUE(console.Lines().empty());  // taken over at the end of the frame
    loop.Step();
    auto lines = console.Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, "line 3");
    EXPECT_EQ(lines[2].text, "careful");
    EXPECT_EQ(console.Count(Engine::Log::Level::Warning), 1u);
    EXPECT_EQ(lines[2].frame, 1);
    EXPECT_FALSE(console.IsVisible());
    console.Toggle();
    EXPECT_TRUE(console.IsVisible());
}

TEST(DeviceBridgeTest, DesktopAnswersAndRenameThreadsIsRecorded) {
    DeviceBridge bridge;
    EXPECT_FALSE(bridge.TelephonyDeviceId());
    EXPECT_FALSE(bridge.SecureAndroidId());
    const auto& id = bridge.DeviceUniqueIdentifier();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(DeviceBridge().DeviceUniqueIdentifier(), id);
    EXPECT_FALSE(bridge.OsVersion().release.empty());
    bridge.RenameThreads("GmsDynamite", "uid=u,sguid=s");
    bridge.RenameThreads("Binder", "uid=u,sguid=s");
    ASSERT_EQ(bridge.RenameThreadsCalls().size(), 2u);
    EXPECT_EQ(bridge.RenameThreadsCalls()[1].first, "Binder");
}

TEST(SupportDeskTest, RecordsCallsAndTickets) {
    TestLoop loop;
    SupportDesk desk;
    desk.Initialize("app", "user-1");
    desk.CreateTicket("Lost coins", {{"level", "12"}});
    desk.ScriptNewMessages(true);
    bool waiting = false;
    desk.CheckUpdates([&](bool news) { waiting = news; });
    loop.Step();
    EXPECT_TRUE(waiting);
    EXPECT_EQ(desk.Calls(), (std::vector<std::string>{"Initialize", "CreateTicket", "CheckUpdates"}));
    ASSERT_EQ(desk.Tickets().size(), 1u);
    EXPECT_EQ(desk.Tickets()[0].userId, "user-1");
}
