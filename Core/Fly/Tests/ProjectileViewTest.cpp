/*
 * Checks what a projectile shows during a flight: first the fly item alone, with and without an
 * alpha component, then a complete flight of the item template. The second test goes through the
 * container, where one installer supplies the animations and the other the system that plays them,
 * so it also covers the way a chain's name reaches its legs.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Core/Fly/FlyInstaller.h"
#include "Core/Fly/FlyItemUI.h"
#include "Core/Fly/FlySettingsInstaller.h"
#include "Core/Fly/FlySystem.h"
#include "Core/Fly/LerpFlyProcessor.h"
#include "Core/Fly/ProjectileItemView.h"
#include "Core/Fly/ProjectileTemplates.h"
#include "Core/Lerp/LerpAnimatorAlphaComponent.h"
#include "Engine/Container/Container.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Canvas.h"

namespace {

using Engine::Scene::GameObject;
using Engine::Scene::Vec3;

class ProjectileViewTest : public ::testing::Test {
protected:
    ProjectileViewTest() { Engine::Scene::SceneManager::Instance().Reset(); }
    // The template registry is shared by the process, so the key is removed for the next test.
    // This also runs after the test that registers nothing.
    ~ProjectileViewTest() override {
        Engine::Tween::Tweens::Clear();
        Engine::Scene::TemplateRegistry::Instance().Unregister(Core::Fly::ProjectileTemplates::Item);
        Engine::Scene::SceneManager::Instance().Reset();
    }

    Engine::Runtime::TestLoop loop;
};

TEST_F(ProjectileViewTest, AFlyItemWithoutAlphaChangesNothingWithOneItFadesAndOrdersItsSprites) {
    auto root = GameObject::Create("Projectile");
    auto view = GameObject::Create("View", root);
    view->GetTransform()->SetLocalPosition({2.f, -1.f, 0.f});
    auto sprite = view->AddComponent<Engine::Render::SpriteRenderer>();
    // The order 7 and the full alpha are the values that must survive while the item has no alpha
    // component.
    sprite->SetSortingOrder(7);
    auto item = root->AddComponent<Core::Fly::FlyItemUI>();
    item->OnFlyStart();
    item->SetOrder(3);
    EXPECT_EQ(sprite->SortingOrder(), 7);
    EXPECT_FLOAT_EQ(sprite->GetColor().a, 1.f);

    item->SetView(view->GetTransform());
    // The centre is the view's local position negated: (2, -1) becomes (-2, 1), which brings the
    // view itself onto the target.
    EXPECT_FLOAT_EQ(item->GetVisualCenter().x, -2.f);
    EXPECT_FLOAT_EQ(item->GetVisualCenter().y, 1.f);

    auto alpha = root->AddComponent<Core::Lerp::LerpAnimatorAlphaComponent>();
    alpha->Validate();
    item->SetAlpha(alpha);
    // Repeats the two calls from above. With an alpha component they now take effect: order 3, and
    // alpha 0 as the start of the fade.
    item->OnFlyStart();
    item->SetOrder(3);
    EXPECT_EQ(sprite->SortingOrder(), 3);
    EXPECT_FLOAT_EQ(sprite->GetColor().a, 0.f);
}

TEST_F(ProjectileViewTest, TheItemProjectileFadesInAndLandsOnTheTargetThroughTheInstalledSystem) {
    Core::Fly::ProjectileTemplates::Register();
    auto container = Engine::Container::Container::CreateRoot();
    Core::Lerp::LerpAnimation animation;
    animation.Time = 0.6f;
    // Alpha rises with progress over the 0.6 seconds, so it is near 0 after one step and high
    // later on.
    animation.AlphaCurve = Engine::Animation::AnimationCurve::Linear(0.f, 0.f, 1.f, 1.f);
    auto leg = std::make_shared<Core::Fly::LerpFlyProcessor>(animation, Core::Common::RangeFloat(0.f, 0.f));
    auto animations = std::make_shared<Core::Fly::FlyAnimations>(
        std::vector<std::shared_ptr<Core::Fly::FlyAnimation>>{std::make_shared<Core::Fly::FlyAnimation>(
            "Reward", std::vector<std::shared_ptr<Core::Fly::IFlyProcessor>>{leg})});
    // The animations reach the system only through these bindings; the test never hands them over
    // itself.
    Core::Fly::FlySettingsInstaller(animations, std::make_shared<Core::Fly::ProjectileConfig>())
        .InstallBindings(*container);
    Core::Fly::FlyInstaller().InstallBindings(*container);
    container->ResolveRoots();
    auto system = container->Resolve<Core::Fly::IFlySystem>();

    // Works only after Register has added the template under this key.
    auto projectile =
        Engine::Scene::TemplateRegistry::Instance().Instantiate(Core::Fly::ProjectileTemplates::Item);
    ASSERT_NE(projectile->GetComponent<Core::Fly::ProjectileItemView>(), nullptr);
    auto group = projectile->GetComponent<Engine::UI::CanvasGroup>();
    auto flight =
        system->Play(projectile, Vec3{0.f, 0.f, 0.f}, Vec3{5.f, 5.f, 0.f}, std::string("Reward"), 0, {});
    loop.Step();
    EXPECT_LT(group->Alpha(), 0.2f) << "fades in from 0";
    loop.StepFrames(30);
    EXPECT_GT(group->Alpha(), 0.6f);
    // The limit of 60 steps turns a flight that never ends into a failed check instead of a hang.
    EXPECT_TRUE(loop.StepUntil([&] { return flight.IsCompleted(); }, 60));
    EXPECT_FALSE(flight.IsFaulted());
    EXPECT_FALSE(projectile->ActiveSelf()) << "hidden when it has landed";
    container->Teardown();
}

}  // namespace
