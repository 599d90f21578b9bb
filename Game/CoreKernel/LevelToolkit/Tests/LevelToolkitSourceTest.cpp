/*
 * Runs LevelToolkitSource against a test server and checks what its calls return, which level Last
 * holds afterwards and what gets logged. MakeSource wires a container with an Address and the
 * fixture's request service and resolves the source through it. A test sets the server's answer
 * for a path, starts a call, waits with Await or Finish, then looks at the result and at Last.
 * Last carries over from one call to the next, so the order of steps within a test matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Container/Container.h"
#include "Game/CoreKernel/LevelToolkit/LevelToolkit.h"
#include "Game/CoreKernel/LevelToolkit/LevelToolkitSource.h"
#include "LevelServerFixture.h"

using Game::CoreKernel::LevelToolkit::LevelToolkit;
using Game::CoreKernel::LevelToolkit::LevelToolkitSource;
using Game::CoreKernel::LevelToolkit::Server::GroupMetadata;
using Game::CoreKernel::LevelToolkit::Server::ILevelsServerProvider;
using Game::CoreKernel::LevelToolkit::Server::LevelMetadata;
using Game::CoreKernel::LevelToolkit::Server::RequestPackage;
using Game::LevelEditor::ILevelSource;

namespace {

class Address final : public ILevelsServerProvider {
public:
    explicit Address(std::string url) : url(std::move(url)) {}
    const std::string& LevelsServerUrl() const override { return url; }
    std::string url;
};

class LevelToolkitSourceTest : public LevelServerTest {
protected:
    std::shared_ptr<ILevelSource> MakeSource(const std::string& url) {
        address = std::make_shared<Address>(url);
        container = Engine::Container::Container::CreateRoot();
        container->Bind<ILevelsServerProvider>().FromInstance(address);
        container->Bind<Core::Quorrel::RequestService>().FromInstance(requests);
        container->Bind<ILevelSource, LevelToolkitSource>().To<LevelToolkitSource>().AsSingle();
        return container->Resolve<ILevelSource>();
    }
    void TearDown() override {
        // A test may have dropped the container already, hence the check. The container goes
        // before the base fixture's TearDown because it is bound to the fixture's request service.
        if (container) container->Teardown();
        container.reset();
        LevelServerTest::TearDown();
    }

    std::shared_ptr<Address> address;
    std::shared_ptr<Engine::Container::Container> container;
};

auto Group(const std::string& id) {
    return std::make_shared<GroupMetadata>(id);
}
auto Entry(const std::string& group, const std::string& id) {
    return std::make_shared<LevelMetadata>(group, id);
}

}  // namespace

// A failed request gives no value, while a successful one without groups gives an empty list, so a
// caller can tell a failed request from an empty catalogue.
TEST_F(LevelToolkitSourceTest, TheCatalogueIsAListOnlyWhenTheRequestSucceeded) {
    auto source = MakeSource(server.Base());
    server.Answer("/levels", {500, R"({"error":"down"})"});
    EXPECT_FALSE(Await(source->GetCatalog()).has_value());

    server.Answer("/levels", {200, R"({"data":[{"groupID":"b","levels":[]},{"groupID":"a","levels":[]}]})"});
    const auto catalog = Await(source->GetCatalog());
    ASSERT_TRUE(catalog.has_value());
    ASSERT_EQ(catalog->size(), 2u);
    // The groups keep the server's order: "b" stays ahead of "a", so sorting by id would fail
    // here.
    EXPECT_EQ((*catalog)[0]->ID(), "b");
    EXPECT_EQ((*catalog)[1]->ID(), "a");

    server.Answer("/levels", {200, R"({"data":[]})"});
    const auto empty = Await(source->GetCatalog());
    ASSERT_TRUE(empty.has_value());
    EXPECT_TRUE(empty->empty());
}

TEST_F(LevelToolkitSourceTest, LastFollowsLoadsSavesAndCreationsWhateverTheirOutcome) {
    auto source = MakeSource(server.Base());
    EXPECT_EQ(source->Last(), nullptr);

    // A level not delivered leaves Last empty.
    server.Answer("/levels/level", {404, R"({"error":"missing"})"});
    EXPECT_EQ(Await(source->Load(Group("g"), Entry("g", "l"))), nullptr);
    EXPECT_EQ(source->Last(), nullptr);

    server.Answer("/levels/level", {200, R"({"data":{"W":5}})"});
    const auto loaded = Await(source->Load(Group("g"), Entry("g", "l")));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(source->Last(), loaded);
    EXPECT_EQ(Game::LevelEditor::ContentText(loaded->Data()), R"({"W":5})");

    // A refused save and a refused creation still leave their level as Last.
    server.Answer("/levels/level/save", {409, R"({"error":"locked"})"});
    auto edited = std::make_shared<LevelToolkit>("g", "l", std::string(R"({"W":6})"));
    // A refusal by the server ends the task normally with a package that reports no success,
    // unlike the faulted task at the end of this test.
    auto saved = Await(source->Save(edited));
    ASSERT_TRUE(saved);
    EXPECT_FALSE(saved->Success());
    // Save hands back a more general package type, and the server's error text sits in
    // RequestPackage, hence the cast.
    EXPECT_EQ(std::static_pointer_cast<RequestPackage>(saved)->ErrorData->Error, "locked");
    EXPECT_EQ(source->Last(), edited);

    server.Answer("/levels/level/create", {409, R"({"error":"exists"})"});
    server.Clear();
    const auto created = Await(source->CreateLevel(Group("g"), Entry("g", "new")));
    EXPECT_FALSE(created->Success());
    ASSERT_TRUE(source->Last());
    // CreateLevel makes a level object of its own from the group and the entry, and that object
    // replaces the edited one although the server refused it.
    EXPECT_NE(source->Last(), edited);
    EXPECT_EQ(source->Last()->GroupID(), "g");
    EXPECT_EQ(source->Last()->ID(), "new");
    const auto seen = server.Seen();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].body, R"({"groupId":"g","id":"new","data":{},"meta":{}})");

    // A failed load empties Last again, so no later save builds on a stale level.
    server.Answer("/levels/level", {500, ""});
    EXPECT_EQ(Await(source->Load(Group("g"), Entry("g", "l"))), nullptr);
    EXPECT_EQ(source->Last(), nullptr);

    source->SetLast(edited);
    EXPECT_EQ(source->Last(), edited);

    // An error below (no address to form a request) fails the task and leaves Last alone.
    auto broken = MakeSource("");
    broken->SetLast(edited);
    const auto failing =
        broken->Save(std::make_shared<LevelToolkit>("g", "x", Game::LevelEditor::LevelContent{}));
    ASSERT_TRUE(Finish(failing));
    EXPECT_TRUE(failing.IsFaulted());
    // Last is still the edited level and not "x", so the failing save must not set Last before its
    // request can be formed.
    EXPECT_EQ(broken->Last(), edited);
}

// Last goes by the order in which loads finish, not the order in which they start: slow starts
// first, yet replaces fast when it ends.
TEST_F(LevelToolkitSourceTest, OfTwoOverlappingLoadsTheLaterFinisherIsLast) {
    auto source = MakeSource(server.Base());
    server.Handler("/levels/level", [this](const httplib::Request& req, httplib::Response& res) {
        // Holds just the slow request until Release, which fixes the finishing order without
        // relying on timing.
        if (req.get_param_value("level") == "slow") server.WaitForRelease();
        res.set_content(R"({"data":{}})", "application/json");
    });
    auto slow = source->Load(Group("g"), Entry("g", "slow"));
    auto fast = source->Load(Group("g"), Entry("g", "fast"));
    ASSERT_TRUE(Finish(fast));
    EXPECT_EQ(source->Last()->ID(), "fast");
    server.Release();
    ASSERT_TRUE(Finish(slow));
    EXPECT_EQ(source->Last()->ID(), "slow");
}

TEST_F(LevelToolkitSourceTest, LogLinesAndTheAddressReadOnceAtInjection) {
    auto source = MakeSource(server.Base());
    // A later change of the setting does not move the source.
    address->url = "http://127.0.0.1:1";
    server.Answer("/levels/group/create", {500, "refused"});
    Engine::Log::LogCapture log;
    EXPECT_FALSE(Await(source->CreateGroup(Group("G")))->Success());
    // The hit shows that the request went to the address known when the source was resolved, not
    // to the one set above.
    EXPECT_EQ(server.Hits("/levels/group/create"), 1);
    Await(source->Save(std::make_shared<LevelToolkit>("G", "L", std::string(R"({"W":1})"))));
    Await(source->CreateLevel(Group("G"), Entry("G", "N")));
    Await(source->Load(Group("G"), Entry("G", "L")));

    const auto texts = log.Texts();
    // Gives the index of a line, or the number of captured lines when it is missing, so a result
    // below end means that the line was logged.
    const auto at = [&](const std::string& line) {
        return std::find(texts.begin(), texts.end(), line) - texts.begin();
    };
    const auto end = static_cast<std::ptrdiff_t>(texts.size());
    // Order alone does not prove that the second line exists: with 8 captured lines and the first
    // at index 3, 3 < 8 passes although the second is missing. The next check closes that gap.
    EXPECT_LT(at("[LevelToolkitSource] Created group G"), at("[LevelServer] create Group G"));
    EXPECT_LT(at("[LevelServer] create Group G"), end);
    EXPECT_LT(at(R"([LevelToolkitSource] Saved L, data: {"W":1})"), end);
    EXPECT_LT(at("[LevelToolkitSource] Created level N in group G"), end);
    EXPECT_LT(at("[LevelToolkitSource] Load G/L"), end);
}

// The container may go while a call runs: the call still finishes and reports.
TEST_F(LevelToolkitSourceTest, ACallOutlivesTheSource) {
    auto source = MakeSource(server.Base());
    auto save = source->Save(std::make_shared<LevelToolkit>("g", "l", std::string("{}")));
    // The source and the container go while the save may still be running, so the task has to keep
    // alive what it needs.
    source.reset();
    container->Teardown();
    container.reset();
    const auto package = Await(save);
    ASSERT_TRUE(package);
    EXPECT_TRUE(package->Success());
}
