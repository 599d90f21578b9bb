/*
 * Checks that registered builders are turned into object trees in a fixed order: build the tree,
 * run the prepare step, place it in the scene, then wake it. Also covered are world placement, use
 * inside a scene builder, failures and the tracking of registrations. The fixture registers one
 * window template whose recorders write to its journal. The last test uses no fixture and works
 * directly on the shared registry, so it removes its own addresses.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/TemplateMarker.h"
#include "Engine/Scene/Transform.h"
#include "SceneTestSupport.h"

namespace Engine::Scene {
namespace {

using Testing::Recorder;
using Testing::SceneTest;
using Journal = std::vector<std::string>;

class TemplateRegistryTest : public SceneTest {
protected:
    TemplateRegistryTest() {
        // The builder captures the fixture while the registry outlives it; the base TearDown
        // clears the registry before the journal goes.
        TemplateRegistry::Instance().Register("UI/Window", [this] {
            auto root = GameObject::Create("Window");
            root->GetTransform()->SetLocalPosition({1, 2, 0});
            auto body = GameObject::Create("Body", root);
            // The child's recorder is added before the root's on purpose of the order check:
            // waking follows the tree, not the order of adding.
            body->AddComponent<Recorder>(&journal, "body");
            root->AddComponent<Recorder>(&journal, "root");
            journal.push_back("built");
            return root;
        });
    }
    Journal journal;
};

TEST_F(TemplateRegistryTest, InstantiateBuildsTreeUnderParentThenWakesIt) {
    auto parent = GameObject::Create("Layer");
    parent->GetTransform()->SetPosition({10, 0, 0});
    // The last argument is the prepare step, called with the finished but still sleeping tree.
    auto window = TemplateRegistry::Instance().Instantiate(
        "UI/Window", parent, [&](const std::shared_ptr<GameObject>& root) {
            // The container layer injects here: the tree exists, nothing has woken yet.
            journal.push_back("prepare " + std::to_string(root->ChildCount()) + " " +
                              (root->GetScene() ? "in scene" : "free"));
        });
    // "prepare 1 free" means one child and no scene yet. Root then wakes and is enabled before its
    // child, and no wake entry precedes the prepare step.
    EXPECT_EQ(journal, (Journal{"built", "prepare 1 free", "root.Awake", "root.OnEnable", "body.Awake",
                                "body.OnEnable"}));
    EXPECT_EQ(window->Parent(), parent);
    EXPECT_EQ(window->GetScene(), parent->GetScene());
    // Local placement kept from the builder.
    EXPECT_EQ(window->GetTransform()->LocalPosition(), (Vec3{1, 2, 0}));
    // The parent sits at x = 10, so local (1, 2, 0) ends at world (11, 2, 0).
    EXPECT_EQ(window->GetTransform()->Position(), (Vec3{11, 2, 0}));
    auto marker = window->GetComponent<TemplateMarker>();
    ASSERT_NE(marker, nullptr);
    // The instance carries a marker with the address it was made from; the builder did not add it.
    EXPECT_EQ(marker->Address(), "UI/Window");

    // Each instance is a new tree.
    auto second = TemplateRegistry::Instance().Instantiate("UI/Window", parent);
    EXPECT_NE(second, window);
    EXPECT_EQ(parent->ChildCount(), 2u);
}

TEST_F(TemplateRegistryTest, InstantiateAtWorldPlacementAndWithoutParent) {
    int hooked = 0;
    // This hook runs for instances with and without a parent, again before the tree is in a loaded
    // scene.
    TemplateRegistry::Instance().Instantiating.Add([&](const std::shared_ptr<GameObject>& root) {
        ++hooked;
        EXPECT_FALSE(root->IsInLoadedScene());
    });
    auto parent = GameObject::Create("Parent");
    parent->GetTransform()->SetLocalScale({2, 2, 2});
    auto placed =
        TemplateRegistry::Instance().Instantiate("UI/Window", parent, {4, 4, 0}, Quaternion::Euler(0, 0, 90));
    EXPECT_EQ(placed->GetTransform()->Position(), (Vec3{4, 4, 0}));
    // The given position is in world space and replaces the builder's own. Under a parent scaled
    // by 2, world (4, 4, 0) is local (2, 2, 0).
    EXPECT_EQ(placed->GetTransform()->LocalPosition(), (Vec3{2, 2, 0}));

    auto root = TemplateRegistry::Instance().Instantiate("UI/Window");
    EXPECT_EQ(root->Parent(), nullptr);
    // Without a parent the instance becomes a root of the active scene.
    EXPECT_EQ(root->GetScene(), Scenes().ActiveScene());
    EXPECT_TRUE(root->GetComponent<Recorder>()->HasAwoken());
    EXPECT_EQ(hooked, 2);
}

TEST_F(TemplateRegistryTest, TemplatesInsideASceneBuilderLandInThatScene) {
    // Instantiated while the scene is being built, the window must join Hud and not the scene that
    // was active when the load began.
    Scenes().RegisterScene("Hud", [](Scene&) { TemplateRegistry::Instance().Instantiate("UI/Window"); });
    auto scene = Scenes().LoadScene("Hud");
    ASSERT_EQ(scene->RootCount(), 1u);
    EXPECT_EQ(scene->RootObjects().front()->Name(), "Window");
}

TEST_F(TemplateRegistryTest, Failures) {
    EXPECT_THROW(TemplateRegistry::Instance().Instantiate("UI/Missing"), std::invalid_argument);
    TemplateRegistry::Instance().Register("UI/Empty", [] { return std::shared_ptr<GameObject>(); });
    // A known address whose builder returns no object is a different error from an unknown
    // address.
    EXPECT_THROW(TemplateRegistry::Instance().Instantiate("UI/Empty"), std::runtime_error);

    // A failing prepare leaves nothing behind in the scene.
    auto before = Scenes().ActiveScene()->RootCount();
    EXPECT_THROW(TemplateRegistry::Instance().Instantiate(
                     "UI/Window", nullptr,
                     [](const std::shared_ptr<GameObject>&) { throw std::runtime_error("inject"); }),
                 std::runtime_error);
    // The window was already built when prepare threw, so an unchanged root count shows that it
    // did not stay in the scene.
    EXPECT_EQ(Scenes().ActiveScene()->RootCount(), before);
    EXPECT_TRUE(TemplateRegistry::Instance().Unregister("UI/Window"));
    EXPECT_FALSE(TemplateRegistry::Instance().Contains("UI/Window"));
}

}  // namespace
}  // namespace Engine::Scene

namespace Engine::Scene {
namespace {

// Track answers what a registration step added or replaced, with the builders to put back,
// and sees the registrations of a nested step too.
TEST(TemplateRegistryTrackTest, AnswersEachRegisteredAddressWithItsEarlierBuilder) {
    // The shared registry, not cleared by any fixture in this test; the "Track/" prefix keeps
    // these addresses apart.
    auto& registry = TemplateRegistry::Instance();
    registry.Register("Track/Kept", [] { return GameObject::Create("Kept"); });
    registry.Register("Track/Replaced", [] { return GameObject::Create("Earlier"); });
    std::vector<TemplateRegistry::Replaced> inner;
    auto tracked = registry.Track([&] {
        registry.Register("Track/New", [] { return GameObject::Create("New"); });
        registry.Register("Track/Replaced", [] { return GameObject::Create("Later"); });
        inner = registry.Track(
            [&] { registry.Register("Track/Nested", [] { return GameObject::Create("N"); }); });
        registry.Register("Track/New", [] { return GameObject::Create("Again"); });
    });
    // Four addresses are not expected: "Track/New" is registered twice but listed once, at its
    // first place.
    ASSERT_EQ(tracked.size(), 3u);
    EXPECT_EQ(tracked[0].address, "Track/New");
    // There was no builder before the step, so previous is empty, even though the second
    // registration replaced the first one made inside it.
    EXPECT_FALSE(tracked[0].previous);
    EXPECT_EQ(tracked[1].address, "Track/Replaced");
    ASSERT_TRUE(tracked[1].previous);
    // Calling the saved builder proves that it is the one from before the step, not "Later".
    EXPECT_EQ(tracked[1].previous()->Name(), "Earlier");
    EXPECT_EQ(tracked[2].address, "Track/Nested");
    // The nested step reports its own registration alone, while the outer one above includes it as
    // well.
    ASSERT_EQ(inner.size(), 1u);
    EXPECT_EQ(inner[0].address, "Track/Nested");
    // Outside a step nothing is tracked.
    registry.Register("Track/After", [] { return GameObject::Create("After"); });
    EXPECT_TRUE(registry.Track([] {}).empty());
    // Removes what this test registered, including addresses added inside the tracked steps, so
    // that later tests do not find them.
    for (const char* address : {"Track/Kept", "Track/Replaced", "Track/New", "Track/Nested", "Track/After"})
        registry.Unregister(address);
}

}  // namespace
}  // namespace Engine::Scene
