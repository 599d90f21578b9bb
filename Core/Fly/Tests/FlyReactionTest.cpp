/*
 * Checks how counter elements answer completed item transactions: a React trigger and a sound for
 * a flight that lands, and a Complete trigger one frame after the last flight is settled.
 * MakeReaction builds a counter, Complete raises the event, and the tests settle the flights by
 * hand and step the loop to let frames pass. Take then reads the animator's triggers, and the
 * sound recorder shows what was played.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Core/Events/EventDispatcher.h"
#include "Core/Events/EventLayer.h"
#include "Core/Fly/FlyItemsReaction.h"
#include "Core/Fly/FlyReaction.h"
#include "Core/Interface/Audio/Testing/SoundRecorder.h"
#include "Core/Items/ConsumablePack.h"
#include "Core/Items/Transaction.h"
#include "Core/Items/TransactionEvent.h"
#include "Core/UI/Layout/AnchorManager.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Container/Container.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Tasks/CompletionSource.h"

namespace {

using Core::Fly::FlyReaction;
using Core::Fly::FlyReactionBase;
using Core::Interface::Items::ItemReference;
using Engine::Animation::Animator;
using Engine::Animation::AnimatorParameterType;
using Engine::Scene::GameObject;
using Source = Core::Items::TransactionContext::Source;

const std::string Coins = "0123456789abcdef0123456789abcdef";
const std::string Gems = "fedcba9876543210fedcba9876543210";
const std::string Sfx = "aaaabbbbccccddddaaaabbbbccccdddd";

using Sounds = Core::Interface::Audio::Testing::SoundRecorder;

// The scene manager and the anchors are global state, so both are reset before and after each
// test; otherwise elements of one test would show up in the next.
class FlyReactionTest : public ::testing::Test {
protected:
    FlyReactionTest() {
        Engine::Scene::SceneManager::Instance().Reset();
        Core::UI::AnchorManager::ClearAll();
        dispatcher = Core::Events::AttachEventLayer(*container);
        // The recorder takes the audio manager's place, so tests can compare the GUIDs of the
        // sounds played.
        container->Bind<Core::Interface::Audio::IAudioManager>().FromInstance(sounds);
    }
    ~FlyReactionTest() override {
        // One test tears the container down itself, so this can be the second call on the same
        // container.
        container->Teardown();
        Core::UI::AnchorManager::ClearAll();
        Engine::Scene::SceneManager::Instance().Reset();
    }

    struct Element {
        std::shared_ptr<FlyReaction> reaction;
        std::shared_ptr<Animator> animator;
    };

    Element MakeReaction(std::vector<std::string> items, bool useAnchors = false) {
        auto object = GameObject::CreateUI("Counter");
        // Stays inactive until the items, animator, sound and injection are in place, so that
        // activation finds a fully set up reaction.
        object->SetActive(false);
        auto animator = object->AddComponent<Animator>();
        auto controller = std::make_shared<Engine::Animation::AnimatorController>();
        controller->parameters = {{"React", AnimatorParameterType::Trigger, 0.f},
                                  {"Complete", AnimatorParameterType::Trigger, 0.f}};
        Engine::Animation::AnimatorLayer layer;
        layer.name = "Base";
        // With one state and no transitions, nothing in the controller uses up a trigger; it stays
        // set until Take clears it.
        Engine::Animation::AnimatorState idle;
        idle.name = "Idle";
        idle.clip = Engine::Animation::AnimationClip{"Idle", 1.f, true, {}};
        layer.states.push_back(idle);
        controller->layers.push_back(layer);
        animator->SetController(controller);
        animator->Update(0.f);
        auto reaction = object->AddComponent<FlyReaction>();
        std::vector<ItemReference> references;
        for (auto& guid : items) references.emplace_back(guid);
        reaction->SetItems(references);
        reaction->SetAnimator(animator);
        reaction->SetReactSfx(Core::Interface::Audio::AudioReference(Sfx));
        reaction->SetUseAnchors(useAnchors);
        container->Inject(reaction);
        object->SetActive(true);
        return {reaction, animator};
    }

    // Raises the completion of a transaction of one coin pack whose flights are `flights`.
    void Complete(int amount, const std::vector<Source>& flights, const std::string& guid = Coins) {
        auto context = std::make_shared<Core::Items::TransactionContext>();
        // The flights are filed under the same reference as the pack. An empty list leaves the
        // context without sources, which is a grant with nothing to wait for.
        for (const auto& flight : flights) context->AddAnimationSource(ItemReference(guid), flight);
        auto transaction = std::make_shared<Core::Items::Transaction>(
            Core::Interface::Items::TransactionType::Game,
            std::make_shared<Core::Items::ConsumablePack>(ItemReference(guid), amount), "test", context);
        dispatcher->Dispatch(std::make_shared<Core::Items::TransactionEvent>(
            Core::Items::TransactionEvent::COMPLETE, transaction));
    }

    // Reads a trigger and clears it, so a second call without a new trigger in between gives
    // false. This is what lets a loop count separate reacts.
    static bool Take(Animator& animator, int trigger) {
        bool set = animator.GetTrigger(trigger);
        animator.ResetTrigger(trigger);
        return set;
    }

    // The sources start out pending; a test lands one with TrySetResult or fails it with
    // TrySetCanceled.
    static std::vector<Source> Flights(int count) {
        std::vector<Source> flights;
        for (int i = 0; i < count; ++i)
            flights.push_back(std::make_shared<Engine::Tasks::CompletionSource<>>());
        return flights;
    }

    // Declared first and so destroyed last, after the container, the dispatcher and the sounds.
    Engine::Runtime::TestLoop loop;
    std::shared_ptr<Engine::Container::Container> container = Engine::Container::Container::CreateRoot();
    std::shared_ptr<Core::Events::EventDispatcher> dispatcher;
    std::shared_ptr<Sounds> sounds = std::make_shared<Sounds>();
};

TEST_F(FlyReactionTest, FiveLandingsGiveFiveReactsAndTheirSoundsThenCompleteOneFrameAfterTheLast) {
    auto element = MakeReaction({Coins});
    auto flights = Flights(5);
    Complete(5, flights);
    int reacts = 0;
    for (auto& flight : flights) {
        // A frame passes before each landing, so a Complete that did not wait for the pending
        // flights would show in the next check.
        loop.Step();
        EXPECT_FALSE(Take(*element.animator, FlyReactionBase::COMPLETE));
        flight->TrySetResult();
        // Read with no step in between: the react has to happen within TrySetResult itself, not a
        // frame later.
        if (Take(*element.animator, FlyReactionBase::REACT)) ++reacts;
    }
    EXPECT_EQ(reacts, 5);
    EXPECT_EQ(sounds->played, std::vector<std::string>(5, Sfx));
    // All five flights have landed, but the frame that Complete waits for has not passed yet.
    EXPECT_FALSE(Take(*element.animator, FlyReactionBase::COMPLETE));
    loop.Step();
    EXPECT_TRUE(Take(*element.animator, FlyReactionBase::COMPLETE));
}

TEST_F(FlyReactionTest, WithoutFlightsCompleteFollowsOneFrameAfterTheEvent) {
    auto element = MakeReaction({Coins});
    // An amount of 3 is a real grant, so Complete must come even though no flight is there to
    // cause a React.
    Complete(3, {});
    EXPECT_FALSE(Take(*element.animator, FlyReactionBase::COMPLETE));
    loop.Step();
    EXPECT_TRUE(Take(*element.animator, FlyReactionBase::COMPLETE));
    EXPECT_FALSE(Take(*element.animator, FlyReactionBase::REACT));
}

TEST_F(FlyReactionTest, SpendsEmptyGrantsOtherItemsAndInactiveElementsDoNotReact) {
    auto element = MakeReaction({Coins});
    // A zero amount, a spend and an item the element does not list, all raised while it is active,
    // so activity cannot be what holds it back.
    Complete(0, {});
    Complete(-50, {});
    Complete(5, {}, Gems);
    element.reaction->GetGameObject()->SetActive(false);
    Complete(5, {});
    // Complete comes one frame after its event, so two frames are enough for a wrong trigger from
    // any of the four events to show.
    loop.StepFrames(2);
    EXPECT_FALSE(Take(*element.animator, FlyReactionBase::COMPLETE));

    // The element is still inactive here, so listening always is the only thing that changed since
    // the events it ignored.
    element.reaction->SetListenAlways(true);
    Complete(5, {});
    loop.StepFrames(2);
    EXPECT_TRUE(Take(*element.animator, FlyReactionBase::COMPLETE)) << "listens always when told";
}

TEST_F(FlyReactionTest, AFailedFlightReleasesItsWatcherAndTheElementStillCompletes) {
    auto element = MakeReaction({Coins});
    // The baseline of owners before the event. Watchers raise the count, and its return to this
    // number at the end covers the cancelled flight as well as the landed one.
    const long holders = element.reaction.use_count();
    auto flights = Flights(2);
    Complete(2, flights);
    EXPECT_GT(element.reaction.use_count(), holders) << "the watchers hold the element";
    // A cancelled flight counts as settled but not as landed: of the two flights one gives a
    // React, and Complete still follows.
    flights[0]->TrySetCanceled();
    EXPECT_FALSE(Take(*element.animator, FlyReactionBase::REACT)) << "no landing, no react";
    flights[1]->TrySetResult();
    EXPECT_TRUE(Take(*element.animator, FlyReactionBase::REACT));
    loop.Step();
    EXPECT_TRUE(Take(*element.animator, FlyReactionBase::COMPLETE));
    EXPECT_EQ(element.reaction.use_count(), holders) << "every watcher has let go";
}

TEST_F(FlyReactionTest, TheSecondAnchorOfAnItemGetsASuffixAndWins) {
    auto first = MakeReaction({Coins, ""}, true);
    auto second = MakeReaction({Coins}, true);
    // The first element gets the bare GUID as its anchor name and the second the GUID with "_2",
    // yet a lookup by the bare GUID finds the second.
    EXPECT_EQ(first.reaction->Anchors().at(ItemReference(Coins)), Coins);
    EXPECT_EQ(first.reaction->Anchors().size(), 1u) << "an invalid reference is not registered";
    EXPECT_EQ(second.reaction->Anchors().at(ItemReference(Coins)), Coins + "_2");
    EXPECT_EQ(Core::UI::AnchorManager::GetAnchor(Coins), second.reaction->GetTransform());

    // Deactivating the newer element removes its anchors, and the lookup goes back to the first
    // one, which did not have to register again.
    second.reaction->GetGameObject()->SetActive(false);
    EXPECT_TRUE(second.reaction->Anchors().empty());
    EXPECT_EQ(Core::UI::AnchorManager::GetAnchor(Coins), first.reaction->GetTransform());
}

TEST_F(FlyReactionTest, AnItemsReactionServesEveryItemOfItsConfigs) {
    auto object = GameObject::CreateUI("Counter");
    // Neither an animator nor injection is set up: CanReact is asked directly, and the configs are
    // all the reaction is given.
    auto reaction = object->AddComponent<Core::Fly::FlyItemsReaction>();
    auto config = std::make_shared<Core::Items::AbstractItemConfig>();
    config->Items = {ItemReference(Coins), ItemReference(Gems)};
    reaction->SetItemConfigs({config});
    EXPECT_TRUE(reaction->CanReact(Core::Items::ConsumablePack(ItemReference(Gems), 1)));
    // The sound's GUID serves here as an item that no config lists.
    EXPECT_FALSE(reaction->CanReact(Core::Items::ConsumablePack(ItemReference(Sfx), 1)));
}

TEST_F(FlyReactionTest, AWatcherAsOnlyOwnerSurvivesAReactThatDestroysANeighbour) {
    auto first = MakeReaction({Coins});
    auto second = MakeReaction({Coins});
    // Weak, so the test adds no owner of its own and the expiry at the end shows that the element
    // was really released.
    std::weak_ptr<FlyReaction> secondWatch = second.reaction;
    std::weak_ptr<GameObject> neighbour = second.reaction->GetGameObject();
    // The sound of the first react destroys the second element's object while the landing is still
    // being handled. The callback holds that object weakly, so it does not keep it alive, and
    // later sounds find nothing left to destroy.
    sounds->onPlay = [neighbour] {
        if (auto object = neighbour.lock()) Engine::Scene::DestroyImmediate(object);
    };
    auto flights = Flights(2);
    Complete(2, flights);
    // From here on the watchers alone hold the elements.
    container->Teardown();
    first = {};
    second = {};
    // With no other owner left, an element may lose its last reference as its watcher finishes, so
    // the react must not depend on anyone outside holding it.
    flights[0]->TrySetResult();
    flights[1]->TrySetResult();
    loop.StepFrames(2);
    // Two elements and two flights could give four sounds. The first element plays at both
    // landings; the second is gone from the first sound on and adds none.
    EXPECT_EQ(sounds->played.size(), 2u) << "the destroyed neighbour plays nothing more";
    EXPECT_TRUE(secondWatch.expired());
}

}  // namespace
