/*
 * Drives three views through their models and reads the result from a state container or a
 * skeleton's current animation. The carpet and slower views change their look as soon as the model
 * does, while the box view plays timed steps that need the loop to be stepped. Models are created
 * apart from the scene objects, so tests can destroy a view and go on using its model.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/UI/StateViews/StateViewContainer.h"
#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/Animation/SkeletonData.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Scene/GameObject.h"
#include "Game/Quillon/View/Mechanics/AdFieldSlowerMechanicView.h"
#include "Game/Quillon/View/Mechanics/BoxMechanicView.h"
#include "Game/Quillon/View/Mechanics/CarpetMechanicView.h"

using namespace Game::Quillon;
using Engine::Scene::GameObject;

TEST(CarpetMechanicView, ShowsTheHitsLeftAndFollowsEachHit) {
    Engine::Runtime::TestLoop loop;
    auto object = GameObject::Create("Carpet");
    auto view = object->AddComponent<CarpetMechanicView>();
    auto container = object->AddComponent<Core::UI::StateViewContainer>();
    view->SetStateViewContainer(container);
    // The state's name is the number of hits left: 2 at first, then 1 after one hit.
    auto carpet = std::make_shared<CarpetMechanic>(2);
    view->SetModel(carpet);
    EXPECT_EQ(container->State(), "2");
    carpet->Hit();
    EXPECT_EQ(container->State(), "1");

    // A destroyed view no longer listens to the model, which outlives it.
    Engine::Scene::DestroyImmediate(object);
    view.reset();
    // Takes the carpet from 1 to 0 with no view left. A listener that was still attached would be
    // called on a destroyed view.
    carpet->Hit();
    EXPECT_EQ(carpet->Durability(), 0);
}

TEST(AdFieldSlowerMechanicView, ShowsTheFreeOrTheAdLook) {
    Engine::Runtime::TestLoop loop;
    auto object = GameObject::Create("Slower");
    auto view = object->AddComponent<AdFieldSlowerMechanicView>();
    auto container = object->AddComponent<Core::UI::StateViewContainer>();
    view->SetStateViewContainer(container);
    auto slower = std::make_shared<AdFieldSlowerMechanic>(5.f, 5.f);
    view->SetModel(slower);
    slower->SetFreeState(true);
    EXPECT_EQ(container->State(), "Free");
    slower->SetFreeState(false);
    EXPECT_EQ(container->State(), "AD");
    Engine::Scene::DestroyImmediate(object);
    view.reset();
    // Nothing is asserted: the point is that the change no longer reaches the destroyed view.
    slower->SetFreeState(true);
}

TEST(BoxMechanicView, PlaysOneUnboxingStepPerLostHitThenLoopsItsIdle) {
    Engine::Runtime::TestLoop loop;
    auto object = GameObject::Create("Box");
    // There is no Idle2, because a box that loses two hits in a row goes from one unboxing step
    // straight to the next.
    auto data = std::make_shared<Engine::Animation::SkeletonData>(
        "Box",
        std::vector<Engine::Animation::SkeletonData::Animation>{
            {"Unboxing3", 0.5f}, {"Unboxing2", 0.5f}, {"Unboxing1", 0.4f}, {"Idle1", 1.f}, {"Idle3", 1.f}});
    auto skeleton = object->AddComponent<Engine::Animation::SkeletonAnimation>(data);
    auto view = object->AddComponent<BoxMechanicView>();
    view->SetSkeletonAnimation(skeleton);
    auto box = std::make_shared<BoxMechanic>(3);
    view->SetModel(box);
    // Appends " loop" for looping entries, so one string comparison covers both the animation and
    // its mode. An empty track gives an empty string.
    const auto current = [&] {
        auto entry = skeleton->AnimationState().GetCurrent(0);
        return entry ? entry->AnimationName() + (entry->Loop() ? " loop" : "") : std::string();
    };
    EXPECT_EQ(current(), "Idle3 loop");
    // Both hits land before any step. The second must queue behind the first: Unboxing3 for 3 to
    // 2, then Unboxing2 for 2 to 1, then Idle1.
    box->Hit();
    box->Hit();
    EXPECT_EQ(current(), "Unboxing3");
    // Six steps make 0.6 s, just past the 0.5 s of Unboxing3 and well inside Unboxing2.
    for (int i = 0; i < 6; ++i) loop.Step(0.1f);
    EXPECT_EQ(current(), "Unboxing2");
    for (int i = 0; i < 6; ++i) loop.Step(0.1f);
    EXPECT_EQ(current(), "Idle1 loop");
    EXPECT_EQ(view->CurrentDurability(), 1);

    // The returned task stays open while Unboxing1 plays for 0.4 s; the five steps below cover 0.5
    // s.
    auto destroy = view->DestroyViewAsync();
    EXPECT_EQ(current(), "Unboxing1");
    EXPECT_FALSE(destroy.IsCompleted());
    for (int i = 0; i < 5; ++i) loop.Step(0.1f);
    EXPECT_TRUE(destroy.IsCompletedSuccessfully());
}

// The view goes while a step waits: the walk ends with it.
TEST(BoxMechanicView, AWalkEndsWhenTheViewIsDestroyed) {
    Engine::Runtime::TestLoop loop;
    auto box = std::make_shared<BoxMechanic>(2);
    {
        auto object = GameObject::Create("Box");
        auto data = std::make_shared<Engine::Animation::SkeletonData>(
            "Box",
            std::vector<Engine::Animation::SkeletonData::Animation>{{"Unboxing2", 0.5f}, {"Idle2", 1.f}});
        auto skeleton = object->AddComponent<Engine::Animation::SkeletonAnimation>(data);
        auto view = object->AddComponent<BoxMechanicView>();
        view->SetSkeletonAnimation(skeleton);
        view->SetModel(box);
        box->Hit();
        Engine::Scene::DestroyImmediate(object);
    }
    // One second goes past the 0.5 s at which the waiting step would have resumed, so a walk that
    // survived its view would show itself here.
    for (int i = 0; i < 10; ++i) loop.Step(0.1f);
    box->Hit();
    EXPECT_EQ(box->Durability(), 0);
}
