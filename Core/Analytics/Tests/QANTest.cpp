/*
 * Checks the analytics service by what it hands to a listener, what it posts and what it holds
 * back. The first test runs it in a container beside the SDK. The later ones build it with Make,
 * and all but the cheat test then call Setup. What is logged before Setup waits in the cache and
 * is posted afterwards. Posting takes frames, so these tests step the loop until the collector has
 * the expected bodies.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Analytics/QAN.h"
#include "Core/Analytics/Testing/LoggedEvents.h"
#include "Engine/Container/Container.h"
#include "Engine/Sdk/AnalyticsSdk.h"

namespace {

using Strings = std::vector<std::string>;

Strings Texts(const Core::Analytics::Testing::LoggedEvent& event) {
    Strings texts;
    for (const auto& parameter : event.parameters) texts.push_back(parameter.name + "=" + parameter.value);
    return texts;
}

// The analytics SDK hears only what its own bridge forwards: a logged event stays with the
// service, its own properties in order (the global parameters join it when it is sent).
TEST(QANTest, EventsStayWithTheServiceAndNeverReachTheAnalyticsSdk) {
    auto sdk = std::make_shared<Engine::Sdk::AnalyticsSdk>();
    auto container = Engine::Container::Container::CreateRoot();
    container->Bind<Engine::Sdk::AnalyticsSdk>().FromInstance(sdk);
    container->Bind<Core::Analytics::QAN>().AsSingle();
    auto qan = container->Resolve<Core::Analytics::QAN>();
    Core::Analytics::Testing::LoggedEvents logged(qan);
    // Set so that the exact comparison below also proves a global parameter is not mixed into the
    // event's own ones.
    qan->SetParameter("global_hard", 12);

    Core::Common::Properties properties;
    properties.Add("item", std::string("coins"));
    properties.Add("amount", 200);
    qan->LogEvent("consumable_item_hoard", properties);
    qan->LogEvent("tutorial");

    EXPECT_TRUE(sdk->Events().empty());
    ASSERT_EQ(logged.Events().size(), 2u);
    EXPECT_EQ(logged.Events()[0].name, "consumable_item_hoard");
    EXPECT_EQ(Texts(logged.Events()[0]), (Strings{"item=coins", "amount=200"}));
    EXPECT_TRUE(logged.Events()[1].parameters.empty());
    container->Teardown();
}

}  // namespace

#include "CollectorFixture.h"
#include "Core/Common/Device/Constants.h"
#include "Core/Common/Device/Device.h"
#include "Core/Events/ApplicationEventSignal.h"
#include "Core/Quorrel/ServerConfig.h"
#include "Engine/Prefs/Preferences.h"

namespace {

using Core::Analytics::Testing::Collector;

// The base fixture supplies the request service, the loop and the captured log that the tests
// share.
class QANServiceFrontTest : public Core::Analytics::Testing::CollectorTest {
protected:
    // Wires all that Setup needs but does not call it, so a test can log beforehand. With an empty
    // url Setup still succeeds, yet Service() stays unset and nothing is posted.
    std::shared_ptr<Core::Analytics::QAN> Make(const std::string& url) {
        auto qan = std::make_shared<Core::Analytics::QAN>();
        qan->SetPreferences(std::make_shared<Engine::Prefs::Preferences>(Engine::Device::DataFolder::Path()));
        qan->SetRequestService(requests);
        qan->SetServerConfig(std::make_shared<Core::Quorrel::ServerConfig>(
            std::vector<Core::Quorrel::URLConfig>{{"QANServerURL", url, ""}},
            std::vector<Core::Quorrel::DomainConfig>{},
            std::make_shared<Engine::Prefs::Preferences>(Engine::Device::DataFolder::Path())));
        return qan;
    }
    // Passes only if the task is already complete on return, without a single frame stepped.
    // IsCompleted comes first, so Result is read only from a finished task.
    static bool SetUpNow(Core::Analytics::QAN& qan) {
        auto setup = qan.Setup();
        return setup.IsCompleted() && setup.Result();
    }
    // Every line the collector was given, in order, without the identity prefix.
    Strings Sent(const Collector& collector) {
        Strings lines;
        for (const auto& body : collector.Bodies())
            for (const auto& line : Collector::Lines(body)) {
                std::string rest = line;
                // Each round cuts through the next separator, so four leading fields go. A line
                // must hold at least four separators: without one, npos + 4 wraps round to 3 and
                // three characters would be cut instead.
                for (int i = 0; i < 4; ++i) rest = rest.substr(rest.find("#is#") + 4);
                lines.push_back(rest);
            }
        return lines;
    }
};

// Drops the client time, which differs from run to run, and only when it leads the line:
// "timestamp_client=5#is#event=x" becomes "event=x". Lines that start otherwise come back
// unchanged.
std::string WithoutTime(const std::string& line) {
    const auto at = line.find("timestamp_client=");
    if (at != 0) return line;
    return line.substr(line.find("#is#") + 4);
}

TEST_F(QANServiceFrontTest, SetUpSendsTheDeviceThenWhatWasLoggedBeforeInOrder) {
    Collector collector;
    auto qan = Make(collector.Url());
    qan->SetParameter("session_id", 3);
    qan->SetParameter("game_id", std::string("g"));
    qan->SetParameter("b_removed", 1);
    // Setting a parameter to nullopt removes it, so no expected line below carries b_removed.
    qan->SetParameter("b_removed", std::nullopt);
    Core::Common::Properties start;
    // The same key is a global parameter too; the expected line has session_id once, not twice.
    start.Add("session_id", 3);
    start.Add("status", std::string("open"));
    qan->LogEvent("session_start", start);
    qan->SetProperty("paying", true);
    // The event and the user property are held, which makes two; setting or removing global
    // parameters holds nothing.
    EXPECT_EQ(qan->Cached(), 2u);
    ASSERT_TRUE(SetUpNow(*qan));
    ASSERT_TRUE(qan->Service());

    Core::Common::Properties renamed;
    renamed.Add("level", 4);
    // A property called "event" replaces the logged name: the line reads event=level_win_renamed,
    // with no second event field.
    renamed.Add("event", std::string("level_win_renamed"));
    qan->LogEvent("level_win", renamed);
    qan->LogEvent("empty");
    Strings expected{"eventType=updateUserInfo#is#platform=" + Core::Common::Device::Platform() +
                     "#is#vendor_id=" + Core::Common::Device::VendorID() +
                     "#is#current_version=" + Core::Common::Device::Version()};
    // Admin builds report one more device line, which moves every later line down by one.
    if (Core::Common::Constants::Admin()) expected.push_back("eventType=updateUserInfo#is#admin=True");
    // Global parameters lead the line, and game_id precedes session_id although it was set later.
    expected.push_back(
        "game_id=g#is#session_id=3#is#eventType=logEvent#is#event=session_start#is#status=open");
    expected.push_back("eventType=updateUserInfo#is#paying=True");
    expected.push_back(
        "game_id=g#is#session_id=3#is#eventType=logEvent#is#event=level_win_renamed#is#level=4");
    expected.push_back("game_id=g#is#session_id=3#is#eventType=logEvent#is#event=empty");
    // Waits for at least the expected number, so a surplus line that has arrived by then fails the
    // comparison instead of passing unnoticed.
    ASSERT_TRUE(StepUntil([&] { return Sent(collector).size() >= expected.size(); }));
    const auto lines = Sent(collector);
    Strings got;
    for (const auto& line : lines) got.push_back(WithoutTime(line));
    EXPECT_EQ(got, expected);
    // Picks the session_start line: index 1 after one device line, index 2 after two. WithoutTime
    // has hidden the time from the comparison above, so its presence is checked here.
    EXPECT_TRUE(lines[Core::Common::Constants::Admin() ? 2 : 1].starts_with("timestamp_client="));
}

TEST_F(QANServiceFrontTest, SwitchedOffOrFlushedNothingIsSentOrHeld) {
    Collector collector;
    auto qan = Make(collector.Url());
    // Switch toggles and returns the new state, hence false first and true at the second call.
    EXPECT_FALSE(qan->Switch());
    qan->LogEvent("while_off");
    // An event logged while off is dropped, not kept for the time when the service is on again.
    EXPECT_EQ(qan->Cached(), 0u);
    EXPECT_TRUE(qan->Switch());
    ASSERT_TRUE(SetUpNow(*qan));
    qan->LogEvent("on");
    qan->OnFlush();
    qan->LogEvent("after_flush");
    // The flush stops events, but parameters can still be set and read.
    qan->SetParameter("kept", 1);
    EXPECT_TRUE(qan->Parameters().ContainsKey("kept"));
    ASSERT_TRUE(StepUntil([&] { return !collector.Bodies().empty() && qan->Service()->Unsent() == 0; }));
    // More frames after the queue has emptied give an unwanted late post time to show up.
    loop.StepFrames(200);
    std::string all;
    for (const auto& line : Sent(collector)) all += line + "\n";
    EXPECT_EQ(all.find("while_off"), std::string::npos);
    EXPECT_EQ(all.find("after_flush"), std::string::npos);
    EXPECT_NE(all.find("event=on"), std::string::npos);
}

TEST_F(QANServiceFrontTest, WithoutACollectorNothingIsSentAndTheHeldEventsAreCapped) {
    auto qan = Make("");
    ASSERT_TRUE(SetUpNow(*qan));
    EXPECT_EQ(log.Count("[QAN] Service NOT available: server URL is not setuped!"), 1);
    EXPECT_FALSE(qan->Service());
    // Fifty events more than fit: the cache stops at MAX_CACHE and the warning is logged once, not
    // fifty times.
    for (std::size_t i = 0; i < Core::Analytics::QAN::MAX_CACHE + 50; ++i) qan->LogEvent("e");
    EXPECT_EQ(qan->Cached(), Core::Analytics::QAN::MAX_CACHE);
    EXPECT_EQ(log.Count("[QAN] Service: held events over the limit"), 1);
    loop.StepFrames(200);
    // Without a collector the held events stay in memory; no queue or state file is written.
    EXPECT_FALSE(std::filesystem::exists(File("Queue.0.txt")));
    EXPECT_FALSE(std::filesystem::exists(File("QAN.json")));
}

TEST_F(QANServiceFrontTest, AResumeAfterAFailedPostSendsTheBacklog) {
    Collector collector;
    collector.Answer(500);
    auto qan = Make(collector.Url());
    ASSERT_TRUE(SetUpNow(*qan));
    qan->LogEvent("one");
    ASSERT_TRUE(StepUntil([&] { return log.Contains("[QAN] Service: request failure - "); }));
    collector.Answer(200);
    // Counted before the resume, so that only a body arriving afterwards ends the wait.
    const auto posts = collector.Bodies().size();
    qan->OnResume();
    ASSERT_TRUE(
        StepUntil([&] { return collector.Bodies().size() > posts && qan->Service()->Unsent() == 0; }));
    // The resent body holds the whole backlog: one device line, or two in an admin build, plus the
    // event "one".
    EXPECT_EQ(Collector::Lines(collector.Bodies().back()).size(), Core::Common::Constants::Admin() ? 3u : 2u);
}

}  // namespace

#include "Core/Admin/Checkbox.h"
#include "Core/Admin/Group.h"
#include "Core/Analytics/QANCheatProvider.h"

namespace {

TEST_F(QANServiceFrontTest, TheCheatsSwitchTheServiceAndSpamWhileOn) {
    auto qan = Make("");
    Core::Analytics::Testing::LoggedEvents logged(qan);
    auto cheats = std::make_shared<Core::Analytics::QANCheatProvider>();
    cheats->SetAnalytics(qan);
    const auto lists = cheats->Cheats();
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists[0].Header(), "!General");
    EXPECT_EQ(lists[0].Priority(), -10);
    auto group = std::dynamic_pointer_cast<Core::Admin::Group>(lists[0].Cheats().at(0));
    ASSERT_TRUE(group);
    ASSERT_EQ(group->Cheats().size(), 3u);
    auto box = [&](std::size_t i) {
        return std::dynamic_pointer_cast<Core::Admin::Checkbox>(group->Cheats()[i]);
    };
    EXPECT_EQ(box(0)->Label(), "QAN");
    EXPECT_TRUE(box(0)->Value());
    box(0)->Execute(false);
    EXPECT_FALSE(qan->Active());
    // The service goes back on before the spam starts, because events logged while it is off are
    // dropped.
    box(0)->Execute(true);
    box(1)->Execute(true);
    EXPECT_TRUE(qan->VerboseLogs());
    box(2)->Execute(true);
    EXPECT_TRUE(cheats->Spamming());
    loop.StepFrames(10);
    box(2)->Execute(false);
    // Counted after the box is cleared, so the ten frames that follow must add nothing. The lower
    // bound of five in ten frames leaves the exact pace open.
    const auto spammed = logged.EventsNamed("dummy").size();
    EXPECT_GE(spammed, 5u);
    loop.StepFrames(10);
    EXPECT_EQ(logged.EventsNamed("dummy").size(), spammed) << "the toggle stops the loop";
}

}  // namespace
