/*
 * Drives a loadable-content manager through a real container, event layer and scratch folder.
 * Install saves manifest text and lets the QuorrelManager process it; the update event that
 * follows makes the content manager create or refresh models, erase bundles and dispatch content
 * events. The tests then check three traces of that work: the recorded events, the captured log
 * and the files left on disk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Core/Events/EventLayer.h"
#include "Core/Persistence/Persistence.h"
#include "Core/Quorrel/Content/ContentManager.h"
#include "Core/Quorrel/QuorrelManager.h"
#include "Engine/Container/Container.h"
#include "Engine/Device/DataFolder.h"
#include "Engine/Log/LogCapture.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Testing/ScratchFolder.h"

using Core::Interface::Content::ContentEvent;
using Core::Interface::Content::ContentStatus;
using Core::Quorrel::Content::ContentManager;

namespace {

// Records content events as text in arrival order, so one comparison checks kind, campaign and
// sequence together.
class Events : public Core::Events::HandlesEvents<Events> {
public:
    std::vector<std::string> seen;
    void OnActivated(const ContentEvent& event) { seen.push_back("activated " + event.Model()->ID()); }
    void OnCompleted(const ContentEvent& event) { seen.push_back("completed " + event.Model()->ID()); }
    static void DeclareHandlers(Core::Events::HandlerTable<Events>& table) {
        table.On(ContentEvent::ACTIVATED, &Events::OnActivated);
        table.On(ContentEvent::COMPLETED, &Events::OnCompleted);
    }
};

class ContentManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Files left by an earlier run would distort the existence checks.
        std::filesystem::remove_all(base);
        std::filesystem::create_directories(data);
        Engine::Device::DataFolder::SetPath(data);
        dispatcher = Core::Events::AttachEventLayer(*root);
        // The event layer and this binding must be in place before the content manager is
        // injected, because its Inject fetches both the dispatcher and the QuorrelManager.
        root->Bind<Core::Quorrel::QuorrelManager>().FromInstance(quorrel);
        quorrel->SetDispatcher(dispatcher);
        root->Inject(events);
        root->Inject(content);
    }
    void TearDown() override {
        root->Teardown();
        // The path is static state, so it would otherwise carry over into the next test.
        Engine::Device::DataFolder::ResetPath();
    }

    void Install(const std::string& manifest) {
        // A failed save leaves only this helper: Process is skipped, but the calling test runs on.
        ASSERT_TRUE(Core::Persistence::Persistence::Save(Core::Quorrel::QuorrelManager::FILENAME, manifest));
        quorrel->Process();
    }
    void Touch(const std::filesystem::path& file) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << "bundle";
    }

    Engine::Runtime::TestLoop loop;
    // Named after the running test, so tests don't share files. The data folder sits one level
    // below, which leaves room for files outside it: from data/LC, "../../outside.txt" resolves to
    // base/outside.txt.
    const std::filesystem::path base =
        Engine::Testing::ScratchFolder() / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    const std::filesystem::path data = base / "data";
    std::shared_ptr<Engine::Container::Container> root = Engine::Container::Container::CreateRoot();
    std::shared_ptr<Core::Events::EventDispatcher> dispatcher;
    std::shared_ptr<Core::Quorrel::QuorrelManager> quorrel =
        std::make_shared<Core::Quorrel::QuorrelManager>();
    std::shared_ptr<Events> events = std::make_shared<Events>();
    // Supports Battlepass at generation 3 only; the manifests below play against that one entry.
    std::shared_ptr<ContentManager> content = std::make_shared<ContentManager>(
        ContentManager::Kind::Loadable, ContentManager::Generations{{"Battlepass", 3}});
};

}  // namespace

TEST_F(ContentManagerTest, EachInstalledManifestIsProcessedCampaignByCampaignInStartOrder) {
    Touch(data / "LC" / "old" / "catalog.json");
    Engine::Log::LogCapture log;
    Install(R"({"campaigns": [
        {"id": "bp2", "type": "Battlepass", "bundleId": "bp2", "generation": 3, "version": 4, "distribution": {"from": 20}},
        {"id": "bp1", "type": "Battlepass", "bundleId": "bp1", "generation": 3, "version": 1, "distribution": {"from": 10}},
        {"id": "oldbp", "type": "Battlepass", "bundleId": "old", "generation": 2, "distribution": {"from": 5}},
        {"id": "t1", "type": "TournamentSprints", "bundleId": "t1", "distribution": {"from": 1}}
    ], "extendedCampaigns": [{"id": "e1", "type": "Battlepass", "bundleId": "e1", "generation": 3}]})");

    // Start times 10 and 20 put bp1 first although the manifest lists bp2 first. The extended
    // campaign e1 leaves no event, since a Loadable manager reads only the loadable list.
    EXPECT_EQ(events->seen, (std::vector<std::string>{"activated bp1", "activated bp2"}));
    EXPECT_TRUE(log.Contains("t1 - TournamentSprints isn't supported!"));
    EXPECT_TRUE(log.Contains("Generation 2 of oldbp isn't supported! Required generation is 3"));
    EXPECT_FALSE(std::filesystem::exists(data / "LC" / "old"));

    // A second manifest updates the models in place.
    Install(
        R"({"campaigns": [{"id": "bp1", "type": "Battlepass", "bundleId": "bp1", "generation": 3, "version": 2}]})");
    // bp2 is missing from the second manifest, yet its model stays, because Update never removes
    // models. Refreshing bp1 sends no second activation, so the event count stays at two as well.
    EXPECT_EQ(content->Models().size(), 2u);
    EXPECT_EQ(content->Find("bp1")->Version(), 2);
    EXPECT_EQ(events->seen.size(), 2u);

    EXPECT_TRUE(content->Complete("bp1", ContentStatus::Timeout));
    EXPECT_FALSE(content->Complete("bp1", ContentStatus::Success)) << "a model completes once";
    EXPECT_TRUE(log.Contains("bp1 (v2) - Completed with status: Timeout!"));
    EXPECT_EQ(events->seen.back(), "completed bp1");
}

TEST_F(ContentManagerTest, ABundleNameThatLeavesTheContentFolderIsNeverErased) {
    const auto outside = base / "outside.txt";
    Touch(outside);
    Touch(data / "Manifest.keep");
    Touch(data / "LC" / "keep" / "x");
    Engine::Log::LogCapture log;
    // Covers parent steps, the empty name, absolute paths, separators and a drive-like colon.
    // "keep/x" names a file inside the content folder and is still refused, as a bundle must be a
    // single plain name.
    for (const char* bundle :
         {"../../outside.txt", "..", ".", "", "/etc", "LC/../..", "keep/x", "a\\b", "C:x"}) {
        EXPECT_FALSE(content->Erase(bundle)) << bundle;
    }
    EXPECT_EQ(log.Count("[Content] Refused to erase the content "), 9);
    EXPECT_TRUE(std::filesystem::exists(outside));
    EXPECT_TRUE(std::filesystem::exists(data / "Manifest.keep"));
    EXPECT_TRUE(std::filesystem::exists(data / "LC" / "keep" / "x"));

    // From a manifest too: the generation mismatch erases nothing outside.
    Install(
        R"({"campaigns": [{"id": "evil", "type": "Battlepass", "bundleId": "../../outside.txt", "generation": 1}]})");
    // Generation 1 differs from the supported 3, so Update itself passed the bundle name to Erase.
    EXPECT_TRUE(std::filesystem::exists(outside));
    // Shows that the refusals above came from the names: a plain one deletes its folder along with
    // the file in it.
    EXPECT_TRUE(content->Erase("keep"));
    EXPECT_FALSE(std::filesystem::exists(data / "LC" / "keep"));
}
