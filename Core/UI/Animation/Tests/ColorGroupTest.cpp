/*
 * Checks that one colour set on a parent group reaches an image directly below it and a label
 * inside a nested, inactive group, and that a fade between two colours arrives at its end value.
 * The scene manager is shared by every test in the process, so it is reset before the objects are
 * made and again at the end.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Core/UI/Animation/ColorGroup.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace {

using Engine::Scene::Color;
using Engine::Scene::GameObject;

TEST(ColorGroupTest, ATintReachesNestedGroupsLabelsAndImagesAndAnimatesChannelByChannel) {
    Engine::Runtime::TestLoop loop;
    Engine::Scene::SceneManager::Instance().Reset();
    auto root = GameObject::CreateUI("Root");
    auto group = root->AddComponent<Core::UI::ColorGroup>();
    auto image = GameObject::CreateUI("Image", root)->AddComponent<Engine::UI::Image>();
    auto nestedObject = GameObject::CreateUI("Nested", root);
    nestedObject->SetActive(false);
    auto nested = nestedObject->AddComponent<Core::UI::ColorGroup>();
    auto label = GameObject::CreateUI("Label", nestedObject)->AddComponent<Engine::UI::Text>();
    nested->AutoPickUp();
    group->AutoPickUp();
    const Color red{1.f, 0.f, 0.f, 1.f};
    group->Set(red);
    EXPECT_EQ(image->GetColor().r, 1.f);
    EXPECT_EQ(label->GetColor().r, 1.f) << "inactive parts are picked up too";

    // Red falls, blue rises and alpha fades in the same run, so each channel must be interpolated
    // by itself.
    group->Animate(red, Color{0.f, 0.f, 1.f, 0.f}, 1.f);
    loop.StepFrames(200);
    EXPECT_NEAR(image->GetColor().b, 1.f, 1e-4f);
    EXPECT_NEAR(image->GetColor().r, 0.f, 1e-4f);
    EXPECT_NEAR(label->GetColor().a, 0.f, 1e-4f);
    Engine::Scene::SceneManager::Instance().Reset();
}

}  // namespace
