/*
 * Drives the admin side of the live-ops client against a loopback service that answers by path. A
 * test builds the manager, starts it or calls its operations, waits for a condition and then reads
 * the recorded requests, the log or the stored manifest. The environment comes from preferences,
 * automation or the server configuration, and the requests show which one won. The last test works
 * through the cheat items as a user would, so its steps build on each other and their order
 * matters.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Core/Admin/Button.h"
#include "Core/Admin/CheatEvent.h"
#include "Core/Admin/CheatList.h"
#include "Core/Admin/Checkbox.h"
#include "Core/Admin/Container.h"
#include "Core/Admin/Dropdown.h"
#include "Core/Admin/Group.h"
#include "Core/Admin/Text.h"
#include "Core/Interface/Automation/IAutomationEnvironment.h"
#include "Core/Quorrel/QuorrelAdmin.h"
#include "Engine/Log/LogCapture.h"
#include "LiveOpsHarness.h"

using namespace LiveOps;
using Core::Admin::CheatItem;
using Core::Quorrel::Environment;
using Core::Quorrel::QuorrelManager;

namespace {

// ordered_json keeps the members as they stand in the text, so comparing this list also checks the
// order in which a body was written.
std::vector<std::string> Keys(const std::string& body) {
    std::vector<std::string> keys;
    const auto tree = nlohmann::ordered_json::parse(body);
    for (const auto& [key, value] : tree.items()) keys.push_back(key);
    return keys;
}

// Its values can be changed after it was handed to the manager, which lets a test watch a new
// value take effect at the next call. Booleans and integers answer with the fallback.
class FakeAutomation : public Core::Interface::Automation::IAutomationEnvironment {
public:
    std::map<std::string, std::string, std::less<>> values;
    std::string GetString(std::string_view key, std::string_view fallback) const override {
        auto found = values.find(key);
        return found == values.end() ? std::string(fallback) : found->second;
    }
    bool GetBool(std::string_view, bool fallback) const override { return fallback; }
    int GetInt(std::string_view, int fallback) const override { return fallback; }
};

class InfoRecorder : public Core::Events::HandlesEvents<InfoRecorder> {
public:
    std::vector<std::string> infos;
    void OnInfo(const Core::Admin::CheatEvent& event) { infos.push_back(event.Info()); }
    static void DeclareHandlers(Core::Events::HandlerTable<InfoRecorder>& table) {
        table.On(Core::Admin::CheatEvent::SHOW_INFO, &InfoRecorder::OnInfo);
    }
};

// The admin calls answered by path.
void AnswerByPath(Service& service, std::map<std::string, std::pair<int, std::string>> answers) {
    // The map is copied into the handler, which runs for later requests when the caller's argument
    // is gone.
    service.SetAnswer([answers](const httplib::Request& request, httplib::Response& response) {
        auto found = answers.find(request.path);
        if (found == answers.end()) {
            response.set_content("{}", "application/json");
            return;
        }
        response.status = found->second.first;
        response.set_content(found->second.second, "application/json");
    });
}

template <class T>
std::shared_ptr<T> Item(const std::vector<std::shared_ptr<CheatItem>>& items, std::size_t index) {
    // An index out of range and a wrong type both end as null, and the expectation records which
    // item it was. That failure does not stop the test, so the null still reaches the caller.
    auto item = index < items.size() ? std::dynamic_pointer_cast<T>(items[index]) : nullptr;
    EXPECT_NE(item, nullptr) << "item " << index;
    return item;
}

// One pair of build and environment in which the admin calls must stay away; name becomes the
// test's suffix.
struct Silence {
    const char* name;
    bool admin;
    Environment environment;
};

void PrintTo(const Silence& silence, std::ostream* out) {
    *out << silence.name;
}

class AdminSilenceTest : public LiveOpsTest, public ::testing::WithParamInterface<Silence> {};

class AdminTest : public LiveOpsTest {
protected:
    // An admin build on the staging server environment.
    void MakeStaging() {
        Make(service.Url(), true);
        config->Set(Environment::Staging, true);
    }
    // Waits until the task has ended before asking for its result. A timeout is recorded as a
    // failure, and Result is still called.
    template <class T>
    T Finish(Engine::Tasks::Task<T> task) {
        EXPECT_TRUE(Await([&] { return task.IsCompleted(); }));
        return task.Result();
    }
};

// The entries cover the cases the controls distinguish: t1 is hidden with two cohorts, t2 is
// completed, t3 and t4 are both active but t3 alone appears in the manifest the cheat test serves,
// and t5 has no cohorts to choose from.
constexpr const char* Tests = R"([
    {"id": "t1", "cohort": "a", "cohorts": ["a", "b"], "status": "HIDDEN"},
    {"id": "t2", "cohorts": ["x"], "status": "COMPLETED"},
    {"id": "t3", "cohort": "k", "cohorts": ["k"], "status": "ACTIVE"},
    {"id": "t4", "cohorts": ["k"], "status": "ACTIVE"},
    {"id": "t5", "status": "HIDDEN"}
])";

}  // namespace

// The two cases each miss one of the two conditions for admin calls, being an admin build and
// running on staging.
TEST_P(AdminSilenceTest, PrepareAndCollectSendNothing) {
    Make(service.Url(), GetParam().admin);
    config->Set(GetParam().environment, true);
    Start();
    // Waiting for the finished load matters: zero calls would also be seen if nothing had run yet.
    // The single manifest request shows that the normal path did run.
    ASSERT_TRUE(Await([&] { return manager->LastUpdate() != 0 && !manager->IsLoading(); }));
    EXPECT_EQ(service.Count("/environments"), 0);
    EXPECT_EQ(service.Count("/abtest/collect"), 0);
    EXPECT_EQ(service.Count("/manifest"), 1);
}

INSTANTIATE_TEST_SUITE_P(Builds, AdminSilenceTest,
                         ::testing::Values(Silence{"NotAdminOnStaging", false, Environment::Staging},
                                           Silence{"AdminOnProduction", true, Environment::Production}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdminTest, OnStagingTheSetupAsksForTheEnvironmentsAndThePlayersTests) {
    AnswerByPath(service,
                 {{"/environments", {200, R"(["develop", "qa"])"}}, {"/abtest/collect", {200, Tests}}});
    Engine::Log::LogCapture log;
    MakeStaging();
    Start();
    ASSERT_TRUE(
        Await([&] { return manager->Environments().size() == 2 && manager->AdminABTests().has_value(); }));
    EXPECT_EQ(manager->AdminABTests()->size(), 5u);
    EXPECT_TRUE(log.Contains("[Quorrel] Prepare success: develop, qa"));
    EXPECT_TRUE(log.Contains("[Quorrel] AB Test Collect success: "));

    // The requests are told apart by path, not by position, so their order is free. What is
    // neither of the admin calls must be the manifest request, with the same environment in its
    // query.
    for (const Hit& hit : service.Hits()) {
        if (hit.path == "/environments") {
            EXPECT_EQ(hit.method, "GET");
            EXPECT_EQ(hit.target, "/environments");
        } else if (hit.path == "/abtest/collect") {
            EXPECT_EQ(hit.method, "POST");
            EXPECT_EQ(hit.target, "/abtest/collect?environment=staging");
            EXPECT_EQ(hit.contentType, "application/json");
            EXPECT_EQ(Keys(hit.body),
                      (std::vector<std::string>{"user_id", "timestamp", "useClientTimeAsServer"}));
            // Admin builds take the device's clock as server time unless told otherwise.
            EXPECT_EQ(nlohmann::ordered_json::parse(hit.body)["useClientTimeAsServer"], "true");
        } else {
            EXPECT_EQ(hit.target, "/manifest?environment=staging");
        }
    }
}

TEST_F(AdminTest, AFailedOrBrokenAnswerIsLoggedAndChangesNothing) {
    AnswerByPath(service,
                 {{"/environments", {503, "down"}}, {"/abtest/collect", {200, R"({"not": "a list"})"}}});
    Engine::Log::LogCapture log;
    MakeStaging();
    auto prepare = manager->Prepare();
    auto collect = manager->Collect();
    // Completed includes failed, so this wait also ends for the collect task, whose answer is
    // valid JSON of the wrong kind.
    ASSERT_TRUE(Await([&] { return prepare.IsCompleted() && collect.IsCompleted(); }));
    EXPECT_TRUE(log.Contains("[Quorrel] Prepare failure: " + service.Url() + "/environments - HTTP 503"));
    EXPECT_TRUE(manager->Environments().empty());
    // A response that is not a list ends the operation with the reading error.
    EXPECT_TRUE(collect.IsFaulted());
    EXPECT_FALSE(manager->AdminABTests().has_value());
}

TEST_F(AdminTest, TheEnvironmentComesFromThePreferenceThenAutomationAndTravelsEscaped) {
    MakeStaging();
    auto automation = std::make_shared<FakeAutomation>();
    manager->SetAutomationEnvironment(automation);
    // With nothing overriding it the configured staging counts; automation then changes it to qa,
    // and the stored preference beats both.
    EXPECT_EQ(manager->Environment(), "staging");
    automation->values["quorrel_environment"] = "qa";
    EXPECT_EQ(manager->Environment(), "qa");
    preferences->SetString(QuorrelManager::ENVIRONMENT, "dev&x=1#frag");
    EXPECT_EQ(manager->Environment(), "dev&x=1#frag");
    preferences->SetString(QuorrelManager::TIMEWARP, "False");
    EXPECT_EQ(manager->Timewarp(), "False");

    Start();
    ASSERT_TRUE(Await([&] { return service.Count("/manifest") == 1 && !manager->IsLoading(); }));
    for (const Hit& hit : service.Hits()) {
        if (hit.path != "/manifest") continue;
        // Unescaped, the & would start a second parameter x and the # would cut off the rest as a
        // fragment. They are sent as %26 and %23, and = as %3d.
        EXPECT_EQ(hit.target, "/manifest?environment=dev%26x%3d1%23frag");
        EXPECT_EQ(hit.environment, "dev&x=1#frag");
        EXPECT_EQ(nlohmann::ordered_json::parse(hit.body)["useClientTimeAsServer"], "false");
    }

    // Outside admin builds: always production, whatever is stored.
    QuorrelManager plain(false);
    plain.SetServerConfig(config);
    // The configuration still says staging, yet a manager built with false does not follow it.
    EXPECT_EQ(plain.Environment(), "production");
    EXPECT_EQ(plain.Timewarp(), "False");
}

TEST_F(AdminTest, CleanupsEmptyTheInstalledManifestAndRewriteTheFileEvenWhenTheCallFails) {
    StoreManifest(R"({"campaigns":[{"bundleId":"lc1"}],"extendedCampaigns":[{"bundleId":"ec1"}],)"
                  R"("abtests":[{"id":"t1"}],"parameters":{"Limit":5}})");
    AnswerByPath(service, {{"/abtest/cleanup", {500, "no"}}, {"/cleanup", {200, R"({"done": true})"}}});
    Engine::Log::LogCapture log;
    MakeStaging();
    // Installs the stored manifest, so the cleanups have something to empty. The event count is
    // taken afterwards, because installing may announce an update of its own.
    manager->Process();
    const auto announced = recorder->seen.size();

    // The server answers 500, so the result is false, but the local tests and parameters are
    // emptied and saved regardless. The campaign stays, since it belongs to the other cleanup.
    EXPECT_FALSE(Finish(manager->CleanupABTests()));
    auto stored = nlohmann::ordered_json::parse(StoredManifest().value());
    EXPECT_EQ(stored["abtests"].dump(), "[]");
    EXPECT_EQ(stored["parameters"].dump(), "{}");
    EXPECT_EQ(stored["campaigns"].size(), 1u);
    EXPECT_TRUE(log.Contains("[Quorrel] AB Test Cleanup failure: HTTP 500"));

    // This cleanup empties both campaign lists. The log shows the answer in compact form, without
    // the space the server sent.
    EXPECT_TRUE(Finish(manager->CleanupCampaigns()));
    stored = nlohmann::ordered_json::parse(StoredManifest().value());
    EXPECT_EQ(stored["campaigns"].dump(), "[]");
    EXPECT_EQ(stored["extendedCampaigns"].dump(), "[]");
    EXPECT_TRUE(log.Contains("[Quorrel] Campaign Cleanup success: {\"done\":true}"));
    EXPECT_EQ(recorder->seen.size(), announced) << "cleanups announce nothing";

    EXPECT_EQ(Keys(service.Hits().back().body), (std::vector<std::string>{"user_id"}));
    // Both together: true only when both succeed; deactivation stops loading.
    EXPECT_FALSE(Finish(manager->Cleanup(true)));
    // The false result came from the tests cleanup, which still answers 500 while the campaign one
    // succeeds, and passing true switched the client off.
    EXPECT_FALSE(manager->IsActive());
}

TEST_F(AdminTest, TheQuorrelCheatsSteerTheServerAndShowTheTests) {
    auto infos = std::make_shared<InfoRecorder>();
    root->Inject(infos);
    AnswerByPath(service, {{"/abtest/collect", {200, Tests}},
                           {"/manifest", {200, R"({"abtests": [{"id": "t3", "cohort": "k"}]})"}},
                           {"/inspect", {200, R"({"campaigns": 2})"}}});
    MakeStaging();
    config->Unset();
    // The cheats are a small admin class over the injected client and configuration.
    root->Bind<QuorrelManager>().FromInstance(manager);
    auto admin = std::make_shared<Core::Quorrel::QuorrelAdmin>();
    root->Inject(admin);

    // Before any test is known.
    auto lists = admin->Cheats();
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists[0].Header(), "Quorrel");
    EXPECT_EQ(lists[0].Priority(), 450);
    const auto& items = lists[0].Cheats();
    ASSERT_EQ(items.size(), 6u);
    auto server = Item<Core::Admin::GroupH>(items, 0);
    EXPECT_EQ(server->Title(), "!Production");
    EXPECT_EQ(Item<Core::Admin::Dropdown>(items, 1)->Title(), "Environment");
    EXPECT_TRUE(Item<Core::Admin::Checkbox>(items, 2)->Value());
    EXPECT_EQ(Item<Core::Admin::GroupH>(items, 3)->Title(), "Campaign");
    EXPECT_EQ(Item<Core::Admin::GroupH>(items, 4)->Title(), "AB Test");
    auto tests = Item<Core::Admin::GroupV>(items, 5);
    EXPECT_EQ(Item<Core::Admin::Dropdown>(tests->Cheats(), 0)->Value(), "EMPTY!");
    EXPECT_TRUE(Item<Core::Admin::Container>(tests->Cheats(), 1)->Cheats().empty());

    // The server environment buttons retitle their group.
    Item<Core::Admin::Button>(server->Cheats(), 1)->Execute({});
    EXPECT_EQ(server->Title(), "!Staging");
    EXPECT_EQ(config->Environment(), Environment::Staging);
    Item<Core::Admin::Button>(server->Cheats(), 2)->Execute({});
    EXPECT_EQ(server->Title(), "!Production");
    // Staging has to be on again before Start, because an admin build on production does not
    // collect.
    Item<Core::Admin::Button>(server->Cheats(), 1)->Execute({});

    // The timewarp checkbox stores its state.
    Item<Core::Admin::Checkbox>(items, 2)->Execute(false);
    EXPECT_EQ(preferences->GetString(QuorrelManager::TIMEWARP), "False");

    // Inspect shows "Loading..." and then the answer.
    Item<Core::Admin::Button>(Item<Core::Admin::GroupH>(items, 3)->Cheats(), 0)->Execute({});
    ASSERT_TRUE(Await([&] { return infos->infos.size() == 2; }));
    EXPECT_EQ(infos->infos, (std::vector<std::string>{"Loading...", R"({"campaigns": 2})"}));

    Start();
    ASSERT_TRUE(Await([&] {
        return manager->AdminABTests().has_value() && !manager->IsLoading() && manager->LastUpdate() != 0;
    }));
    // The lists are built anew, since the earlier ones were made before any test was known.
    lists = admin->Cheats();
    auto testGroup = Item<Core::Admin::GroupV>(lists[0].Cheats(), 5);
    auto choice = Item<Core::Admin::Dropdown>(testGroup->Cheats(), 0);
    auto controls = Item<Core::Admin::Container>(testGroup->Cheats(), 1);
    EXPECT_EQ(choice->Value(), "t1");
    EXPECT_EQ(choice->Options(), (std::vector<std::string>{"t1", "t2", "t3", "t4", "t5"}));

    // Per test: the cohort text, the cohort choice, then what its status allows.
    auto last = [&](std::string_view id) {
        // Reduces the controls to one string: the text of the last one, or their number in
        // brackets when it is no Text.
        auto built = admin->BuildControls(id);
        auto text = built.empty() ? nullptr : std::dynamic_pointer_cast<Core::Admin::Text>(built.back());
        return text ? text->Value() : std::string("(") + std::to_string(built.size()) + ")";
    };
    EXPECT_EQ(last("t2"), "!COMPLETED");
    EXPECT_EQ(last("t3"), "(3)");  // active and installed: Enforce
    EXPECT_EQ(last("t4"), "!UNAVAILABLE");
    EXPECT_EQ(last("t5"), "NOT SET");
    // Without cohorts there is no dropdown either, so just the cohort text remains.
    EXPECT_EQ(admin->BuildControls("t5").size(), 1u);
    EXPECT_TRUE(admin->BuildControls("missing").empty());

    // Choosing a test replaces the controls below.
    choice->Execute(1);
    EXPECT_EQ(choice->Value(), "t2");
    EXPECT_EQ(std::dynamic_pointer_cast<Core::Admin::Text>(controls->Cheats().back())->Value(), "!COMPLETED");
    // Back to t1, whose hidden status allows the button as well: cohort text, cohort dropdown,
    // button.
    choice->Execute(0);
    ASSERT_EQ(controls->Cheats().size(), 3u);
    EXPECT_EQ(controls->Cheats()[0]->Title(), "Cohort");
    EXPECT_EQ(std::dynamic_pointer_cast<Core::Admin::Text>(controls->Cheats()[0])->Value(), "a");

    // Enforce the chosen cohort, then collect and load again.
    Item<Core::Admin::Dropdown>(controls->Cheats(), 1)->Execute(1);
    // Start has already collected, so the number before the click is kept and one more call is
    // awaited. Collecting follows enforcing, so by then the enforce request has been recorded.
    const int collects = service.Count("/abtest/collect");
    EXPECT_EQ(Item<Core::Admin::Button>(controls->Cheats(), 2)->Execute({}), Core::Admin::CheatAction::Hide);
    ASSERT_TRUE(Await([&] { return service.Count("/abtest/collect") == collects + 1; }));
    for (const Hit& hit : service.Hits()) {
        if (hit.path != "/abtest/enforce") continue;
        EXPECT_EQ(Keys(hit.body), (std::vector<std::string>{"user_id", "ab_test", "cohort", "timestamp",
                                                            "useClientTimeAsServer"}));
        const auto body = nlohmann::ordered_json::parse(hit.body);
        EXPECT_EQ(body["ab_test"], "t1");
        EXPECT_EQ(body["cohort"], "b");
    }
    // The loop above would also pass without a matching request; this count proves that exactly
    // one was made.
    EXPECT_EQ(service.Count("/abtest/enforce"), 1);
}
