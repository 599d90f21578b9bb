/*
 * Checks how atlas requests made through SpriteAtlasManager reach registered atlas providers, and
 * how an AtlasProvider matches atlas names to locations. A request goes to the live
 * SpriteAtlasProvider component, which hands it to a provider or keeps it waiting, and each
 * callback's answer lands as text in a list the tests compare. Answers backed by the asset system
 * arrive only after frames are stepped, while those from ImmediateProvider arrive during the
 * request. The last test stands apart and covers the conversion from a sprite to SpriteData.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AssetTestSupport.h"
#include "Core/Common/Assets/AtlasProvider.h"
#include "Core/Common/Assets/SpriteAtlasProvider.h"
#include "Core/Common/Assets/SpriteData.h"
#include "Core/Common/Base/ArgumentNullException.h"
#include "Engine/Log/LogCapture.h"
#include "Engine/Scene/GameObject.h"

using namespace Core::Common;

namespace CommonTests {
namespace {

// Answers at once and notes what it was asked.
class ImmediateProvider final : public IAtlasProvider {
public:
    ImmediateProvider(std::string id, std::string atlas) : _id(std::move(id)), _atlas(std::move(atlas)) {}
    const std::string& ID() const override { return _id; }
    bool CanProvide(const std::string& atlas) const override { return atlas == _atlas; }
    void Provide(const std::string& atlas, SpriteAtlasManager::AtlasCallback callback) override {
        // Wraps the single callback in a list, so both overloads build and deliver the atlas along
        // one path.
        Provide(atlas, std::vector<SpriteAtlasManager::AtlasCallback>{std::move(callback)});
    }
    void Provide(const std::string& atlas,
                 std::vector<SpriteAtlasManager::AtlasCallback> callbacks) override {
        ++provides;
        auto loaded = std::make_shared<SpriteAtlas>(_id + ":" + atlas);
        // Every callback of one call gets the same atlas object before Provide returns, so tests
        // with this provider step no frames.
        for (auto& callback : callbacks) callback(loaded);
    }
    std::string ToString() const override { return _id; }
    int provides = 0;

private:
    std::string _id;
    std::string _atlas;
};

class SpriteAtlasProviderTest : public AssetTest {
protected:
    SpriteAtlasProviderTest() {
        // The base constructor has just reset the asset system, so the loader is registered anew
        // for each test. It ignores the bytes and names the atlas after its address, which lets an
        // answer show which location was loaded.
        Engine::Assets::AssetSystem::Instance().RegisterLoader(
            "spriteatlas",
            [](const std::vector<std::uint8_t>&, const Engine::Assets::ResourceLocation& location) {
                return std::make_shared<SpriteAtlas>(location.address);
            });
        provider = Engine::Scene::GameObject::Create("Atlases")->AddComponent<SpriteAtlasProvider>();
    }

    // A callback that notes which atlas it got under a label.
    SpriteAtlasManager::AtlasCallback Note(std::string label) {
        // The label is copied into the callback, but the answers are reached through the fixture,
        // so the callback must not run after the fixture is gone.
        return [this, label](const std::shared_ptr<SpriteAtlas>& atlas) {
            answers.push_back(label + "=" + (atlas ? atlas->Name() : std::string("null")));
        };
    }

    // This reference keeps the component object readable after its game object is destroyed, as
    // the destruction test needs.
    std::shared_ptr<SpriteAtlasProvider> provider;
    std::vector<std::string> answers;
};

TEST_F(SpriteAtlasProviderTest, AnAtlasProviderKeepsOnlyTheAtlasLocations) {
    AtlasProvider atlases("lc-42",
                          {"Content/Atlases/Icons.spriteatlas", "Content/Icons.png", ".spriteatlas"});
    EXPECT_EQ(atlases.Locations(), (std::vector<std::string>{"Content/Atlases/Icons", ""}));
    EXPECT_EQ(atlases.GetLocation("Icons"), "Content/Atlases/Icons");
    EXPECT_TRUE(atlases.CanProvide("Icons"));
    EXPECT_FALSE(atlases.CanProvide("Atlases"));
    EXPECT_FALSE(atlases.CanProvide("cons"));  // only after a "/"
    // An empty name is refused even though the list of locations holds an empty one.
    EXPECT_FALSE(atlases.CanProvide(""));
    EXPECT_FALSE(atlases.CanProvide("Content/Atlases/Icons"));
    EXPECT_EQ(atlases.ToString(), "lc-42");
}

TEST_F(SpriteAtlasProviderTest, WaitingRequestsAreAnsweredByOneLoadInArrivalOrder) {
    AddFile("", "Content/Atlases/Icons.spriteatlas", "spriteatlas");
    // Capturing starts before the first request, because the request lines are logged while no
    // provider is registered yet.
    Engine::Log::LogCapture log;
    SpriteAtlasManager::RequestAtlas("Icons", Note("first"));
    SpriteAtlasManager::RequestAtlas("Other", Note("other"));
    SpriteAtlasManager::RequestAtlas("Icons", Note("second"));
    EXPECT_EQ(provider->WaitingCount("Icons"), 2u);

    provider->Register(std::make_shared<AtlasProvider>(
        "lc-42", std::vector<std::string>{"Content/Atlases/Icons.spriteatlas"}));
    // Registering takes the matching requests off the waiting list at once, though their answers
    // come later. Two requests for Icons share one live load, and Other stays because no location
    // matches it.
    EXPECT_EQ(provider->WaitingCount("Icons"), 0u);
    EXPECT_EQ(provider->WaitingCount("Other"), 1u);
    EXPECT_EQ(Engine::Assets::AssetSystem::Instance().LiveLoads(), 1u);
    // The file is read on a worker thread, so frames are stepped until both answers are in.
    ASSERT_TRUE(StepUntil([&] { return answers.size() == 2; }));
    EXPECT_EQ(answers, (std::vector<std::string>{"first=Content/Atlases/Icons.spriteatlas",
                                                 "second=Content/Atlases/Icons.spriteatlas"}));
    // The atlas is handed over: the provider keeps no load of its own.
    EXPECT_EQ(Engine::Assets::AssetSystem::Instance().LiveLoads(), 0u);
    EXPECT_TRUE(log.Contains("[Sprite Atlas Provider] Atlas requested: Icons"));
    EXPECT_TRUE(log.Contains("[Sprite Atlas Provider] Provider registered: lc-42"));
}

TEST_F(SpriteAtlasProviderTest, AFailedLoadAnswersWithNoAtlasAndLeavesNothingCached) {
    // The entry is added directly because AddFile would also write the file. Here the address is
    // found but nothing exists at its path, so the failure comes from the read and not from the
    // lookup.
    locator->Add(
        {"", "Content/Atlases/Lost.spriteatlas", "spriteatlas", (folder / "lost").string(), std::nullopt});
    provider->Register(
        std::make_shared<AtlasProvider>("lc", std::vector<std::string>{"Content/Atlases/Lost.spriteatlas"}));
    SpriteAtlasManager::RequestAtlas("Lost", Note("a"));
    ASSERT_TRUE(StepUntil([&] { return !answers.empty(); }));
    EXPECT_EQ(answers, std::vector<std::string>{"a=null"});
    EXPECT_EQ(Engine::Assets::AssetSystem::Instance().LiveLoads(), 0u);
}

TEST_F(SpriteAtlasProviderTest, TheFirstRegisteredProviderAnswersAndUnregisterByIdRemovesEvery) {
    auto early = std::make_shared<ImmediateProvider>("early", "Icons");
    auto late = std::make_shared<ImmediateProvider>("late", "Icons");
    auto lateToo = std::make_shared<ImmediateProvider>("late", "Icons");
    provider->Register(early);
    provider->Register(late);
    provider->Register(lateToo);
    SpriteAtlasManager::RequestAtlas("Icons", Note("a"));
    // Both ids can provide Icons; the prefix in the answer shows that the earliest registration
    // was chosen.
    EXPECT_EQ(answers, std::vector<std::string>{"a=early:Icons"});

    Engine::Log::LogCapture log;
    provider->Unregister("late");
    EXPECT_EQ(provider->Providers(), (std::vector<std::shared_ptr<IAtlasProvider>>{early}));
    // One line is logged for each provider removed, so two providers sharing an id give two lines.
    EXPECT_EQ(log.Count("[Sprite Atlas Provider] Provider unregistered: late"), 2);
    provider->Unregister(early);
    SpriteAtlasManager::RequestAtlas("Icons", Note("b"));
    EXPECT_EQ(provider->WaitingCount("Icons"), 1u);  // waits for the next provider
    EXPECT_THROW(provider->Register(nullptr), ArgumentNullException);
}

TEST_F(SpriteAtlasProviderTest, OnlyTheFirstProviderComponentServesAndADestroyedOneHearsNothing) {
    auto copy = Engine::Scene::GameObject::Create("Copy");
    copy->AddComponent<SpriteAtlasProvider>();
    // The second component takes its whole game object down during AddComponent, before any frame
    // is stepped.
    EXPECT_FALSE(Engine::Scene::IsAlive(copy));
    EXPECT_EQ(SpriteAtlasProvider::Instance(), provider);

    Engine::Scene::Destroy(provider->GetGameObject());
    // The checks on the destroyed component come after a full frame.
    loop.Step();
    EXPECT_EQ(SpriteAtlasProvider::Instance(), nullptr);
    SpriteAtlasManager::RequestAtlas("Icons", Note("a"));
    // With no listener left on the event, the request reaches nobody and is not added to the old
    // component's waiting list.
    EXPECT_EQ(SpriteAtlasManager::AtlasRequested().Count(), 0u);
    EXPECT_EQ(provider->WaitingCount("Icons"), 0u);
}

TEST(SpriteDataTest, ASpriteConvertsWithDefaults) {
    auto sprite = Engine::Render::Sprite::Create(nullptr);
    // Copy initialisation compiles only while the conversion from a sprite stays implicit.
    SpriteData data = sprite;
    EXPECT_EQ(data.ID(), "");
    EXPECT_EQ(data.Sprite(), sprite);
    EXPECT_EQ(data.Scale(), 1.f);
    EXPECT_FALSE(data.SetNativeSize());
}

}  // namespace
}  // namespace CommonTests
