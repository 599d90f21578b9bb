/*
 * Runs the loadable and extended content managers together against a test content server. The
 * fixture builds a container with both managers, and Install publishes a catalog and a config for
 * each campaign, saves a manifest that points at them and has the quorrel manager process it.
 * Tests then step the loop until the models are active and look at their views, countdowns or log
 * lines. Install must come after SetUp has handed the quorrel manager to both content managers,
 * since processing the manifest is what reaches them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "Core/Common/Assets/AssetSystemToolkit.h"
#include "Core/Common/Time/TimeMachine.h"
#include "Core/Events/EventDispatcher.h"
#include "Core/Events/EventLayer.h"
#include "Core/Interface/Automation/IAutomationEnvironment.h"
#include "Core/Interface/Profile/IProfileManager.h"
#include "Core/Interface/Requirements/RequirementList.h"
#include "Core/Json/Json.h"
#include "Core/Json/JsonPolymorphBuilder.h"
#include "Core/Persistence/Persistence.h"
#include "Core/Quorrel/QuorrelManager.h"
#include "Core/Quorrel/RequestService.h"
#include "Core/Requirements/RequirementChecker.h"
#include "Core/Requirements/RequirementProjectInstaller.h"
#include "Core/Testing/MemoryProfile.h"
#include "Core/UI/Injection/UIModuleInjection.h"
#include "Engine/Container/Container.h"
#include "Engine/Device/DataFolder.h"
#include "Engine/Log/LogCapture.h"
#include "Engine/Net/HttpClient.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Runtime/WorkerWait.h"
#include "Engine/Testing/ScratchFolder.h"
#include "Game/ExportedContent/ContentFactory.h"
#include "Game/ExportedContent/Tests/ContentServer.h"
#include "Game/ExtendedContent/ECInstaller.h"
#include "Game/ExtendedContent/ECManager.h"
#include "Game/LoadableContent/LCConfig.h"
#include "Game/LoadableContent/LCInstaller.h"
#include "Game/LoadableContent/LCManager.h"
#include "Game/LoadableContent/LCModel.h"
#include "Game/LoadableContent/LCRequirements.h"

namespace Game::LoadableContent {
namespace {

using Core::Interface::UI::IUIModuleInjection;

// Answers each query with the caller's own fallback, apart from the "no_liveops" flag. The fixture
// keeps the shared pointer it binds into the container, so a test can still flip the flag after
// SetUp.
class Automation final : public Core::Interface::Automation::IAutomationEnvironment {
public:
    bool noLiveOps = false;
    std::string GetString(std::string_view, std::string_view fallback) const override {
        return std::string(fallback);
    }
    bool GetBool(std::string_view key, bool fallback) const override {
        return key == "no_liveops" ? noLiveOps : fallback;
    }
    int GetInt(std::string_view, int fallback) const override { return fallback; }
};

using Profiles = Core::Testing::MemoryProfile;

class ShownConfig final : public LCConfig {
public:
    std::string ProfileType() const override { return "ShownProfile"; }
    std::string RecordType() const override { return "LCRecord"; }
    // Must equal the name under which SetUpTestSuite registers ShownModel with the content
    // factory; the profile name above likewise has a matching registration.
    std::string ModelType() const override { return "ShownModel"; }
    template <class V>
    void Describe(V& v) {
        LCConfig::Describe(v);
    }
};

class ShownProfile final : public LCRecordProfile<LCRecord> {};

// A feature model that offers one view for the "HUD" context.
class ShownModel final : public LCModel<ShownConfig> {
public:
    using LCModel::LCModel;
    // The campaign's ID() becomes the instance id of the view, which lets a test tell from the
    // offered list which model each view came from.
    std::vector<std::shared_ptr<IUIModuleInjection>> GetInjections(const std::string& context) override {
        if (context != "HUD") return {};
        return {
            std::make_shared<Core::UI::UIModuleInjection>(Core::Common::AssetKey("Widget"), "HUD", ID(), 0)};
    }
};

// Builds a catalog of three entries: a group named after the bundle, the asset bundle it depends
// on, and the config asset inside that bundle. For "b1" and "LC/Shown/b1/1/1" the asset bundle is
// "assets_b1" at "$CDN_LC$/LC/Shown/b1/1/1/assets", and the config's key ends in
// "Shown/b1/Configs/ShownConfig.asset". Install has to serve Shown.asset under that same assets
// folder, so the two paths must change together.
std::string Catalog(const std::string& bundle, const std::string& folder) {
    return R"({"entries":[{"key":")" + bundle + R"(","type":"group","internalId":")" + bundle +
           R"(","dependencies":["assets_)" + bundle + R"("]},{"key":"assets_)" + bundle +
           R"(","type":"bundle","internalId":"$CDN_LC$/)" + folder +
           R"(/assets","hash":"1","files":["Shown.asset"]},)" +
           R"({"key":"Assets/RemoteAssets/LoadableContent/Shown/)" + bundle +
           R"(/Configs/ShownConfig.asset","type":"config","internalId":"Shown.asset","dependencies":["assets_)" +
           bundle + R"("]}]})";
}

// Wraps a requirement list in an object so that a test can read one from JSON through the list's
// own converter.
struct Gate {
    template <class V>
    void Describe(V& v) {
        v("Requirements", Requirements, Core::Interface::Requirements::JsonConverterRequirementList());
    }
    Core::Interface::Requirements::RequirementList Requirements;
};

class LCManagerTest : public ::testing::Test {
protected:
    // The registrations are static and so are made once for the whole suite. They have to be in
    // place before a manifest or config is read, because the type names in the JSON are resolved
    // through them.
    static void SetUpTestSuite() {
        using Core::Json::JsonPolymorphAttribute;
        using Core::Json::JsonPolymorphBuilder;
        LCInstaller::RegisterTypes();
        Game::ExtendedContent::ECInstaller::RegisterTypes();
        JsonPolymorphBuilder::Register<ShownConfig>("Tests.ShownConfig, Tests", JsonPolymorphAttribute());
        JsonPolymorphBuilder::Register<ShownProfile>("Tests.ShownProfile, Tests", JsonPolymorphAttribute());
        Game::ExportedContent::ContentFactory::RegisterModel<ShownModel>("ShownModel");
    }
    void SetUp() override {
        // Each test gets a folder of its own name, so a manifest saved by one test is not picked
        // up by another.
        const auto folder = Engine::Testing::ScratchFolder() /
                            ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::create_directories(folder);
        Engine::Device::DataFolder::SetPath(folder);
        client = Engine::Net::HttpClient::Create();
        // Ties the client's polling to the test loop; the subscription is held until TearDown
        // resets it.
        polling = client->AttachTo(loop.Loop());
        dispatcher = Core::Events::AttachEventLayer(*root);
        root->Bind<Core::Quorrel::RequestService>().FromInstance(
            std::make_shared<Core::Quorrel::RequestService>(client));
        root->Bind<Core::Interface::Automation::IAutomationEnvironment>().FromInstance(automation);
        root->Bind<Core::Interface::Profile::IProfileManager>().FromInstance(std::make_shared<Profiles>());
        root->Bind<Game::ExportedContent::ContentFactory>().AsSingle();
        // The one configured type is "Shown", the type that Install writes for each loadable
        // campaign.
        LCSettingsInstaller settings(
            LCSettings({Game::ExportedContent::ContentConfiguration("Shown", "Shown", 1)}));
        root->Install(settings);
        root->Install<LCInstaller>();
        // The extended side gets empty settings, so no extended campaign type is configured.
        Game::ExtendedContent::ECSettingsInstaller extended(Game::ExtendedContent::ECSettings{});
        root->Install(extended);
        root->Install<Game::ExtendedContent::ECInstaller>();
        root->Install<Core::Requirements::RequirementProjectInstaller>();
        // Comes after the bindings and installers above, because resolving builds objects that
        // depend on them.
        root->ResolveRoots();
        loadable = root->Resolve<LCManager>();
        extendedManager = root->Resolve<Game::ExtendedContent::ECManager>();
        quorrel->SetDispatcher(dispatcher);
        // Both managers share one quorrel manager, so a single Process call in Install serves the
        // loadable and the extended campaigns alike.
        loadable->SetQuorrel(quorrel);
        extendedManager->SetQuorrel(quorrel);
    }
    void TearDown() override {
        // The manager is restarted while the container and the loop still work, and the frames
        // that follow give pending tasks a chance to finish before the container is torn down.
        loadable->Restart();
        loop.StepFrames(3);
        root->Teardown();
        polling.Reset();
        // The asset mapping and the data folder are static state; left set, they would carry over
        // into the next test.
        Core::Common::AssetSystemToolkit::ResetMapping();
        Engine::Device::DataFolder::ResetPath();
    }

    // Installs a manifest of loadable campaigns (id, bundle, seconds of main phase left) and
    // extended campaigns of an unsupported type.
    void Install(const std::vector<std::tuple<std::string, std::string, std::int64_t>>& campaigns,
                 const std::vector<std::string>& extended = {}) {
        // All campaigns of one call are dated from the same instant. With 3600 seconds left, the
        // main phase ends at now + 3600 and the whole campaign at now + 7200.
        const auto now = Core::Common::TimeMachine::NowUnixSeconds(true);
        std::string loadableList;
        for (const auto& [id, bundle, left] : campaigns) {
            const std::string folder = "LC/Shown/" + bundle + "/1/1";
            server.Put("/cdn/" + folder + "/catalog.json", Catalog(bundle, folder));
            // The config's reference is "ref_" plus the campaign id, so campaign "c1" is found by
            // a requirement that names "ref_c1".
            server.Put("/cdn/" + folder + "/assets/Shown.asset",
                       R"({"__type":"ShownConfig","_reference":"ref_)" + id + R"("})");
            loadableList +=
                (loadableList.empty() ? "" : ",") + std::string(R"({"id":")") + id +
                R"(","type":"Shown","bundleId":")" + bundle +
                R"(","generation":1,"version":1,"status":"ACTIVE","absoluteUrl":")" +
                server.Url("/cdn/" + folder + "/catalog.json") +
                R"(","distribution":{"type":"dated","from":0,"mainPhaseFrom":0,"mainPhaseTill":)" +
                std::to_string(now + left) + R"(,"till":)" + std::to_string(now + 2 * left) + "}}";
        }
        std::string extendedList;
        for (const auto& id : extended)
            extendedList += (extendedList.empty() ? "" : ",") + std::string(R"({"id":")") + id +
                            R"(","type":"Other","bundleId":"x","generation":1,"version":1})";
        // The manifest reaches the quorrel manager through this file, so it has to be saved before
        // Process runs. ASSERT_TRUE leaves the function with a plain return, which is why Install
        // returns void.
        ASSERT_TRUE(Core::Persistence::Persistence::Save(
            Core::Quorrel::QuorrelManager::FILENAME, R"({"cdn":")" + server.Url("/cdn") +
                                                         R"(","campaigns":[)" + loadableList +
                                                         R"(],"extendedCampaigns":[)" + extendedList + "]}"));
        quorrel->Process();
    }
    // Each round gives the HTTP client time to move its transfers on and then steps the loop, so
    // that tasks waiting for a download can resume before the condition is tested again.
    bool StepUntil(const std::function<bool()>& done) {
        return Engine::Runtime::StepUntil(done, [&] {
            client->Wait(20);
            loop.Step();
        });
    }

    // Members are destroyed in reverse order of declaration, so the loop and the server declared
    // first outlast the client, the container and the managers that work with them.
    Engine::Runtime::TestLoop loop;
    Game::ExportedContent::Testing::ContentServer server;
    std::shared_ptr<Engine::Net::HttpClient> client;
    Engine::Runtime::Subscription polling;
    std::shared_ptr<Engine::Container::Container> root = Engine::Container::Container::CreateRoot();
    std::shared_ptr<Core::Events::EventDispatcher> dispatcher;
    std::shared_ptr<Automation> automation = std::make_shared<Automation>();
    std::shared_ptr<Core::Quorrel::QuorrelManager> quorrel =
        std::make_shared<Core::Quorrel::QuorrelManager>(false);
    std::shared_ptr<LCManager> loadable;
    std::shared_ptr<Game::ExtendedContent::ECManager> extendedManager;
};

TEST_F(LCManagerTest, NoLiveOpsLeavesOnlyTheLoadableManagerWithoutCampaigns) {
    // Set after the container was built but before the manifest is processed, so the managers have
    // to read the flag when campaigns arrive and not when they are created.
    automation->noLiveOps = true;
    Engine::Log::LogCapture log;
    Install({{"c1", "b1", 3600}}, {"e1"});
    // The extended manager still handles its list under the flag, which shows that the manifest
    // was processed and that the silence of the loadable manager comes from the flag.
    EXPECT_EQ(log.Count("[EC] e1 - Other isn't supported!"), 1);
    EXPECT_EQ(log.Count("[LC]"), 0);
    // A model created late, by a task that needs some frames, would show up here too.
    loop.StepFrames(5);
    EXPECT_TRUE(loadable->GetModels().empty());
}

TEST_F(LCManagerTest, ModelsOfferTheirViewsAndCountdownsInModelOrder) {
    Install({{"c1", "b1", 1800}, {"c2", "b2", 7200}});
    ASSERT_TRUE(StepUntil([&] {
        // The size is tested first, so the two elements are read only once both models exist.
        auto models = loadable->GetModels<ShownModel>();
        return models.size() == 2 && models[0]->IsActivated() && models[1]->IsActivated();
    }));
    std::vector<std::string> ids;
    // The expected order is taken from GetModels() itself, so the test ties the views to the model
    // order without fixing which campaign comes first.
    for (const auto& model : loadable->GetModels()) ids.push_back(model->ID());
    std::vector<std::string> offered;
    for (const auto& injection : loadable->GetInjections("HUD")) offered.push_back(injection->InstanceID());
    EXPECT_EQ(offered, ids);
    EXPECT_TRUE(loadable->GetInjections("Home").empty());

    auto checker = root->Resolve<Core::Requirements::RequirementChecker>();
    struct Case {
        std::string reference;
        std::int64_t value;
        bool passes;
    };
    // "c1" has at most 1800 seconds left, which is below 3600 and passes; "c2" starts at 7200 and
    // fails. Both lie far enough from 3600 that the time spent loading does not change the
    // outcome.
    for (const Case& c :
         {Case{"ref_c1", 3600, true}, Case{"ref_c2", 3600, false}, Case{"ref_none", 3600, false}}) {
        const auto list =
            Core::Json::Json::Deserialize<Gate>(
                R"({"Requirements":[{"__type":"RequirementCountdownLC","Operator":"<","Value":)" +
                std::to_string(c.value) + R"(,"LCReference":")" + c.reference + R"("}]})")
                .Requirements;
        ASSERT_EQ(list.size(), 1u);
        EXPECT_EQ(checker->Check(list), c.passes) << c.reference;
        // The failed check alone would fit any countdown of 3600 or more, so the evaluated value
        // is compared as well.
        if (c.reference == "ref_none")
            EXPECT_EQ(checker->EvalCurrent<std::int64_t>(list[0].get()),
                      std::numeric_limits<std::int64_t>::max());
    }
}

}  // namespace
}  // namespace Game::LoadableContent
