/*
 * Builds the animator that makes a counter's icon swell and attaches it to a fly reaction. One
 * controller is built on first use and shared by the counters; it has an idle state and two steps,
 * each entered by a trigger of the same name. The clips only give the steps their length, while
 * the visible swell is a scale tween that a state behaviour starts on entry. Dress connects sound,
 * anchor use and animator for a single counter.
 */
#include "Game/HUD/CounterReactions.h"

#include <string>

#include "Core/Fly/FlyReactionBase.h"
#include "Core/Interface/Audio/AudioReference.h"
#include "Core/Items/UI/ItemWidget.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Animation/StateMachineBehaviour.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tween/Tween.h"
#include "Engine/Tween/TweenShortcuts.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Image.h"

namespace Game::HUD {

namespace {

using namespace Engine::Animation;

// Entering the state swells the icon to `peak` and back over `duration` seconds.
class IconPunch final : public StateMachineBehaviour {
public:
    // `duration` covers the way up and the way back together.
    IconPunch(float peak, float duration) : _peak(peak), _duration(duration) {}

    void OnStateEnter(Animator& animator, const AnimatorStateInfo&, int) override {
        auto transform = animator.GetTransform();
        if (!Engine::Scene::IsAlive(transform)) return;
        // Landings follow each other closely: each punch starts from rest.
        Engine::Tween::Tweens::Kill(transform);
        // A killed tween leaves the scale wherever it was, so without this reset quick landings
        // would start from a swollen icon and the yoyo would return to that size.
        transform->SetLocalScale({1.f, 1.f, 1.f});
        // Two yoyo loops of half the duration each: React with 1.12 and 0.16 s grows for 0.08 s to
        // 1.12 and shrinks for 0.08 s to 1.
        Engine::Tween::TweenShortcuts::Scale(transform, _peak, _duration / 2.f)
            ->SetEase(Engine::Tween::Ease::OutQuad)
            ->SetLoops(2, Engine::Tween::LoopType::Yoyo);
    }

private:
    float _peak;
    float _duration;
};

// Adds a trigger and a state, both called `name`, with the ways in and out. Clip and punch share
// `length`, so the state lasts as long as its swell.
void AddStep(AnimatorController& controller, AnimatorLayer& layer, const char* name, float length,
             float peak) {
    controller.parameters.push_back({name, AnimatorParameterType::Trigger});
    layer.states.push_back({name,
                            AnimationClip{std::string("Counter.") + name, length, false, {}},
                            1.f,
                            {std::make_shared<IconPunch>(peak, length)}});
    AnimatorTransition enter{"", name, {{name, AnimatorCondition::Mode::If}}};
    // Lets a landing restart the step while it is still playing; otherwise a second one within
    // 0.16 s would show no new punch.
    enter.canTransitionToSelf = true;
    layer.transitions.push_back(enter);
    // The way back to Idle carries no trigger condition, so nobody has to end a step.
    layer.transitions.push_back({name, "Idle", {}, true, 1.f});
}

}  // namespace

// The static is initialised once, also with concurrent first calls, and is handed out as const
// because all the animators share it.
std::shared_ptr<const AnimatorController> CounterReactions::Controller() {
    static const auto controller = [] {
        auto built = std::make_shared<AnimatorController>();
        built->name = "CounterReaction";
        AnimatorLayer layer;
        layer.name = "Base";
        layer.defaultState = "Idle";
        layer.states.push_back({"Idle", std::nullopt, 1.f, {}});
        AddStep(*built, layer, ReactState, 0.16f, 1.12f);
        AddStep(*built, layer, CompleteState, 0.3f, 1.25f);
        built->layers.push_back(std::move(layer));
        return std::shared_ptr<const AnimatorController>(built);
    }();
    return controller;
}

void CounterReactions::Dress(Core::Fly::FlyReactionBase& reaction,
                             const Core::Items::UI::ItemWidget& counter) {
    reaction.SetReactSfx(Core::Interface::Audio::AudioReference(LandSound));
    // The widget registers the icon as the items' landing; a second anchor would take it over.
    reaction.SetUseAnchors(false);
    // A counter without an icon gets the sound but no animator.
    if (auto icon = counter.Icon())
        reaction.SetAnimator(icon->GetGameObject()->AddComponent<Animator>(Controller()));
}

}  // namespace Game::HUD
