/*
 * Checks how play sessions are opened, continued, closed and timed. Start stands for one launch of
 * the app: it makes a new service and a new manager, while the data folder and the clock `now`
 * live on in the fixture. A second Start therefore finds the Sessions.json left by the first. The
 * tests move `now` by hand, call the manager's life-cycle methods and compare the logged events
 * and stored sessions.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Core/Analytics/QAN.h"
#include "Core/Analytics/SessionManager.h"
#include "Core/Analytics/Testing/LoggedEvents.h"
#include "Core/Persistence/Persistence.h"
#include "Engine/Device/DataFolder.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Testing/ScratchFolder.h"

namespace {

using Core::Analytics::SessionManager;
using Strings = std::vector<std::string>;

// An absent key and an empty value both give "", so a comparison with a non-empty text also proves
// that the key is there.
std::string Value(const Core::Analytics::Testing::LoggedEvent& event, const std::string& key) {
    for (const auto& parameter : event.parameters)
        if (parameter.name == key) return parameter.value;
    return "";
}

class SessionManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fresh folder for every run of the test, repeated or shuffled in one process.
        const auto folder = Engine::Testing::ScratchFolder() /
                            ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        Engine::Device::DataFolder::SetPath(folder);
    }
    void TearDown() override { Engine::Device::DataFolder::ResetPath(); }

    // One start of the app over the same data folder, on the test's clock.
    std::shared_ptr<SessionManager> Start() {
        // A new service for each launch, so nothing carries over in memory; the listener is
        // attached before Setup, which already logs session_start.
        qan = std::make_shared<Core::Analytics::QAN>();
        logged.Watch(qan);
        auto manager = std::make_shared<SessionManager>();
        manager->SetAnalytics(qan);
        // The clock reads the member at each call, so later changes to `now` take effect at once.
        manager->SetClock([this] { return now; });
        auto setup = manager->Setup();
        EXPECT_TRUE(setup.IsCompleted() && setup.Result());
        return manager;
    }
    // Pairs each event with its session, for example "session_start:1", so one comparison checks
    // order, name and session number.
    Strings Names() const {
        Strings names;
        for (const auto& event : logged.Events())
            names.push_back(event.name + ":" + Value(event, "session_id"));
        return names;
    }

    std::int64_t now = 1'700'000'000;
    Core::Analytics::Testing::LoggedEvents logged;
    std::shared_ptr<Core::Analytics::QAN> qan;
};

TEST_F(SessionManagerTest, AKillInTheForegroundIsReportedUnclosedAtTheNextStart) {
    auto first = Start();
    EXPECT_EQ(Names(), Strings{"session_start:1"});
    std::optional<std::string> sessionID;
    ASSERT_TRUE(qan->Parameters().TryGetValue("session_id", sessionID));
    EXPECT_EQ(sessionID, std::optional<std::string>("1"));
    // The open session is on disk as soon as it starts; this record is what lets the next launch
    // notice a kill.
    EXPECT_EQ(nlohmann::json::parse(*Core::Persistence::Persistence::Load("Sessions.json"))[0]["Status"],
              "open");
    now += 90;
    // Stores the 90 seconds played so far. Nothing else saves them, because the manager is
    // destroyed without OnClose.
    first->KeepAlive();
    first.reset();  // killed: no pause, no quit
    now += 1000;
    logged.ClearEvents();
    auto second = Start();
    EXPECT_EQ(Names(), (Strings{"session_close:1", "session_start:2"}));
    const auto close = logged.Events()[0];
    EXPECT_EQ(Value(close, "status"), "unclosed");
    // The close carries the time of the new launch, 1'700'001'090, but only the 90 seconds last
    // recorded as played, not 1090.
    EXPECT_EQ(Value(close, "session_till"), std::to_string(now));
    EXPECT_EQ(Value(close, "duration"), "90");
}

TEST_F(SessionManagerTest, AReturnWithinFiveMinutesContinuesTheSession) {
    struct Case {
        std::int64_t away;
        Strings after;
    };
    // The limit is inclusive: 300 seconds away continues session 1 and announces it again, 301
    // opens session 2.
    for (const Case& c : {Case{300, {"session_start:1"}}, Case{301, {"session_start:2"}}}) {
        SCOPED_TRACE(c.away);
        // Clears the history, so that the second case counts its sessions from 1 again.
        std::filesystem::remove_all(Engine::Device::DataFolder::Path());
        auto manager = Start();
        now += 50;
        manager->OnClose();
        now += c.away;
        logged.ClearEvents();
        manager->OnResume();
        EXPECT_EQ(Names(), c.after);
        // The first session keeps its 50 played seconds in both cases; the time away is not added.
        EXPECT_EQ(manager->Sessions().front().Duration, 50);
        EXPECT_EQ(manager->Sessions().front().Status, c.away == 300 ? "open" : "closed");
    }
}

TEST_F(SessionManagerTest, PlayedTimeNeverRunsBackwardsAndTheHistoryKeepsAHundred) {
    auto manager = Start();
    now -= 500;  // the clock was set back
    manager->KeepAlive();
    EXPECT_EQ(manager->Sessions().back().Duration, 0);
    // Time is counted from the last keep-alive, not from the start: the clock is now 3100 past the
    // start but 3600 past the previous reading.
    now += 3600;  // a jump forward counts
    manager->KeepAlive();
    EXPECT_EQ(manager->Sessions().back().Duration, 3600);
    // With the session from Start this makes 101, numbered 1 to 101; the hundred kept are 2 to
    // 101.
    for (int i = 0; i < 100; ++i) manager->OnRestart();
    const auto file = nlohmann::json::parse(*Core::Persistence::Persistence::Load("Sessions.json"));
    ASSERT_EQ(file.size(), 100u);
    EXPECT_EQ(file[0]["ID"], 2) << "the 101st session pushed the first out";
}

TEST_F(SessionManagerTest, UptimeWithOneMatchingSessionIsTheTimeSinceTheMoment) {
    auto manager = Start();
    const std::int64_t started = now;
    now += 40;
    // The moment lies 100 seconds before the start and 40 have passed since, so the answer is 140,
    // more than was played.
    EXPECT_EQ(manager->GetUptime(started - 100), 140);
    manager->OnClose();
    now += 1000;
    manager->OnResume();  // a new session
    now += 30;
    // The first one's part after the moment, then the time of the last one.
    EXPECT_EQ(manager->GetUptime(started - 1), 41 + 30);
    manager->OnFlush();
    EXPECT_EQ(manager->GetUptime(started), 0);
}

TEST_F(SessionManagerTest, TheKeepAliveReportsEveryMinuteOfGameTimeAndEndsWithItsOwner) {
    Engine::Runtime::TestLoop loop;
    auto manager = Start();
    std::weak_ptr<SessionManager> watch = manager;
    logged.ClearEvents();
    // These 3660 frames bring exactly one report. `now` does not move, so the report follows the
    // loop's time and not the session clock.
    loop.StepFrames(60 * 61);
    EXPECT_EQ(Names(), Strings{"session_alive:1"});
    manager.reset();
    // Destroyed at once, which shows that the running keep-alive holds no owning reference to the
    // manager.
    EXPECT_TRUE(watch.expired());
    loop.StepFrames(60 * 61);
    EXPECT_EQ(Names(), Strings{"session_alive:1"});
}

TEST_F(SessionManagerTest, AnUnreadableHistoryStartsEmpty) {
    // A cut-off array, an object in place of the array, nesting deep enough to strain a recursive
    // parser, and a number too large for a double. Each must lead to a first session, not to a
    // failed set-up.
    for (const std::string& text : Strings{"[{", "{}", std::string(100000, '['), "[{\"ID\":1e400}]"}) {
        // Overwrites what the previous round's manager stored.
        ASSERT_TRUE(Core::Persistence::Persistence::Save("Sessions.json", text));
        logged.ClearEvents();
        auto manager = Start();
        EXPECT_EQ(Names(), Strings{"session_start:1"});
    }
}

}  // namespace
