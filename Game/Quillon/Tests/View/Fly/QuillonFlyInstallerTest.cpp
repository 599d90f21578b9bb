/*
 * Runs the fly installer against the game's own content catalog instead of fakes, so a change to
 * the content can fail these tests as well as a change to the code. One test resolves what the
 * installer binds and checks the configured animations and projectiles. The other plays a whole
 * flight: START_GAME has the layer injected into an overlay, the waiting request proceeds, and the
 * projectile is followed to its target. The fly bindings live in the project container, the
 * feedback bindings in a child container for the level.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Core/Events/ContainerContext.h"
#include "Core/Events/EventDispatcher.h"
#include "Core/Events/EventLayer.h"
#include "Core/Fly/FlyAnimations.h"
#include "Core/Fly/IFlySystem.h"
#include "Core/Fly/ProjectileConfig.h"
#include "Core/Lerp/AnimationTargetPoint.h"
#include "Core/UI/Injection/UIModuleInjector.h"
#include "Core/UI/Injection/UIModuleRoot.h"
#include "Core/UI/Windows/Overlay.h"
#include "Engine/Assets/AssetSystem.h"
#include "Engine/Assets/Catalog.h"
#include "Engine/Container/Container.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Engine/Testing/TestPaths.h"
#include "Game/Quillon/Events/CoreGameplayEvent.h"
#include "Game/Quillon/View/Feedback/QuillonAudioInstaller.h"
#include "Game/Quillon/View/Feedback/QuillonAudioMediator.h"
#include "Game/Quillon/View/Fly/FlyUIAnimationsLayer.h"
#include "Game/Quillon/View/Fly/QuillonFlyAnimator.h"
#include "Game/Quillon/View/Fly/QuillonFlyInstaller.h"

namespace {

using namespace Game::Quillon;
using Engine::Scene::GameObject;

class QuillonFlyInstallerTest : public ::testing::Test {
protected:
    QuillonFlyInstallerTest() {
        Engine::Scene::SceneManager::Instance().Reset();
        Engine::Scene::TemplateRegistry::Instance().Clear();
        auto& assets = Engine::Assets::AssetSystem::Instance();
        assets.Reset();
        std::string error;
        auto catalog =
            Engine::Assets::Catalog::LoadFile(std::string(GAME_SOURCE_DIR) + "/Content/catalog.json", &error);
        // Fatal assertions can't be used in a constructor, so a catalog that fails to load is
        // reported with its error text and the null check below keeps it from being added.
        EXPECT_NE(catalog, nullptr) << error;
        if (catalog) assets.AddLocator(catalog);
        dispatcher = Core::Events::AttachEventLayer(*project);
    }
    ~QuillonFlyInstallerTest() override {
        // The child goes before its parent. It is null in the test that creates no level.
        if (level) level->Teardown();
        project->Teardown();
        // The mediator is reached statically, so its state would otherwise carry over into the
        // next test.
        QuillonAudioMediator::Dispose();
        Engine::Scene::SceneManager::Instance().Reset();
        Engine::Scene::TemplateRegistry::Instance().Clear();
        Engine::Assets::AssetSystem::Instance().Reset();
    }

    Engine::Runtime::TestLoop loop;
    std::shared_ptr<Engine::Container::Container> project = Engine::Container::Container::CreateRoot();
    std::shared_ptr<Engine::Container::Container> level;
    std::shared_ptr<Core::Events::EventDispatcher> dispatcher;
};

TEST_F(QuillonFlyInstallerTest, TheShippedFlyAnimationsAreBoundWithTheFlySystem) {
    QuillonFlyInstaller fly;
    project->Install(fly);
    project->ResolveRoots();
    auto animations = project->Resolve<Core::Fly::FlyAnimations>();
    std::shared_ptr<Core::Fly::FlyAnimation> goal;
    // Fatal, because the next line dereferences the result.
    ASSERT_TRUE(animations->TryGetAnimation("Goal", goal));
    EXPECT_EQ(goal->Processors()->size(), 2u);
    std::shared_ptr<Core::Fly::FlyAnimation> reward;
    EXPECT_TRUE(animations->TryGetAnimation("Reward", reward));
    EXPECT_NE(project->Resolve<Core::Fly::IFlySystem>(), nullptr);

    // The shipped projectiles: every item of the HUD's layer (5) flies the item projectile with
    // the configured "Reward" chain; a booster flies at most 3 of them.
    auto projectiles = project->Resolve<Core::Fly::ProjectileConfig>();
    // "unknown" is in the list to cover the fallback: an item without an entry of its own must
    // still get a projectile.
    for (const char* item : {"c01e5000000040000000000000000001", "11fe5000000040000000000000000003",
                             "95f0f35d3b7f24ab4aa9a4e436d94bfd", "unknown"}) {
        std::shared_ptr<Core::Fly::IProjectile> entry;
        ASSERT_TRUE(projectiles->TryGetItem(item, 5, entry)) << item;
        // Compares pointers, so the projectile must refer to the very animation object resolved
        // above, not to an equal copy.
        EXPECT_EQ(entry->Animation(), reward) << item;
        EXPECT_EQ(entry->Projectile().AssetGUID(), "Fly/ItemProjectile") << item;
    }
    std::shared_ptr<Core::Fly::IProjectile> booster;
    ASSERT_TRUE(projectiles->TryGetItem("95f0f35d3b7f24ab4aa9a4e436d94bfd", 5, booster));
    EXPECT_EQ(booster->Limit().To(), 3);
}

TEST_F(QuillonFlyInstallerTest, AGoalFliesFromItsCellIntoTheOverlayOnceTheLevelHasStarted) {
    QuillonFlyInstaller fly;
    project->Install(fly);
    project->ResolveRoots();
    // The level is created after the project's roots are resolved, and as a child it can reach the
    // project's fly bindings.
    level = project->CreateChild("Level");
    QuillonAudioInstaller feedback;
    level->Install(feedback);
    level->ResolveRoots();
    Core::Events::ContainerContext::Instance().Setup(*level);

    // The level scene's overlay with its root for modules.
    auto object = GameObject::CreateUI("Overlay");
    auto overlay = object->AddComponent<Core::UI::Overlay>();
    auto root = GameObject::CreateUI("Root", object)->AddComponent<Core::UI::UIModuleRoot>();
    // The layer's injection names its root by this ID; with another one it would find no place in
    // the overlay.
    root->SetID("root");
    auto injector = object->AddComponent<Core::UI::UIModuleInjector>();
    injector->SetRoots({root});
    overlay->SetInjector(injector);
    // The overlay has its injector and root before it is injected, and all of it is ready before
    // START_GAME asks for the layer.
    level->Inject(overlay);

    auto animator = level->Resolve<QuillonFlyAnimator>();
    dispatcher->Dispatch(CoreGameplayEvent(CoreGameplayEvent::START_GAME));
    auto target = std::make_shared<Core::Lerp::AnimationTargetPoint>(Engine::Scene::Vec3{300.f, 500.f, 0.f});
    // Asked for at once: the flight waits for the layer's injection.
    auto flight = animator->PlayAnimation("Goal", {2, 3}, target);
    // Where the projectile was seen last while it flew.
    std::shared_ptr<GameObject> projectile;
    Engine::Scene::Vec3 last{};
    // The shipped content's pieces load on worker threads: the bound is the wall clock.
    loop.StepUntil([&] {
        if (auto layer = animator->AnimationsLayer(); layer && !projectile) {
            for (const auto& node :
                 layer->GetGameObject()->GetComponentsInChildren<Engine::Scene::Transform>(true))
                if (node->GetGameObject()->Name().rfind("GoalItem", 0) == 0)
                    projectile = node->GetGameObject();
        }
        // Recorded only while the projectile is active, so the value left at the end is its last
        // position in flight and not one it was given after its return.
        if (projectile && projectile->ActiveSelf()) last = projectile->GetTransform()->Position();
        return flight.IsCompleted();
    });
    ASSERT_TRUE(flight.IsCompletedSuccessfully());
    ASSERT_NE(projectile, nullptr);
    // It reached the target and went back to the pool.
    EXPECT_NEAR(last.x, 300.f, 1.f);
    EXPECT_NEAR(last.y, 500.f, 1.f);
    EXPECT_FALSE(projectile->ActiveSelf());
}

}  // namespace
