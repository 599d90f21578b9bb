/*
 * Draws a racer's identity and moves its boat along the lane. Initialize puts a lane at its
 * starting state without animation, and UpdateProgress then tweens it to the new score and, for a
 * placed racer, on to the finish and its badge. The normalized _currentValue links the two: the
 * tween writes it and PlaceBoat turns it into a position. Initialize must therefore come first, as
 * UpdateProgress measures its move from the score and value left there.
 */
#include "Game/Tournaments/Sprints/UI/SprintsRaceViews.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "Core/Common/Assets/AssetReferenceExtensions.h"
#include "Core/Interface/Audio/IAudioManager.h"
#include "Core/Interface/Items/ItemReference.h"
#include "Core/Items/ItemExtensions.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Container/Injector.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Tasks/Awaitables.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Tournaments/Sprints/UI/SprintsRewardViews.h"

namespace Game::Tournaments::Sprints {

namespace {

// The arguments are taken by value because they must outlive the caller's statement while the
// coroutine is suspended. An invalid reference leaves the image as it is.
Engine::Tasks::Task<> LoadImage(std::shared_ptr<Engine::UI::Image> image, std::string guid,
                                Engine::Tasks::CancellationToken token) {
    const Core::Interface::Items::ItemReference reference(guid);
    if (!image || !Core::Common::AssetReferenceExtensions::IsReferenceValid(reference)) co_return;
    auto sprite = co_await Core::Items::ItemExtensions::LoadItemIcon(reference, token);
    // The image can be destroyed while the icon loads, and holding the pointer does not prevent
    // that, so it is checked again after the await.
    if (Engine::Scene::IsAlive(image) && sprite) image->SetSprite(sprite);
}

}  // namespace

Engine::Tasks::Task<> SprintsParticipantView::Initialize(std::string avatar, std::string name,
                                                         Engine::Tasks::CancellationToken token) {
    auto self = SharedFromThis<SprintsParticipantView>();
    if (auto text = self->_name.lock()) text->SetText(name);
    co_await LoadImage(self->_avatar.lock(), std::move(avatar), token);
}

// Leaves the name text untouched; the main screen uses this form for the player.
Engine::Tasks::Task<> SprintsParticipantView::Initialize(std::string avatar,
                                                         Engine::Tasks::CancellationToken token) {
    auto self = SharedFromThis<SprintsParticipantView>();
    co_await LoadImage(self->_avatar.lock(), std::move(avatar), token);
}

// Builds a one-layer state machine around Idle. Both "move" and "count" are entered from Idle and
// lead back to it; there is no direct transition between them.
std::shared_ptr<Engine::Animation::AnimatorController> SprintsParticipantProgressView::Controller() {
    using namespace Engine::Animation;
    auto controller = std::make_shared<AnimatorController>();
    controller->parameters = {{MOVE, AnimatorParameterType::Bool, 0.f},
                              {COUNT, AnimatorParameterType::Trigger, 0.f}};
    AnimatorState idle;
    idle.name = "Idle";
    AnimatorState moving;
    moving.name = MOVE;
    // A 0.6 second loop that rocks the hull between 4 and -4 degrees; it starts and ends at 0, so
    // the loop has no jump.
    moving.clip = AnimationClip{MOVE, 0.6f, true, {}};
    moving.clip->tracks = {
        {"Hull", AnimatedProperty::LocalRotationZ, {{0.f, 0.f}, {0.15f, 4.f}, {0.45f, -4.f}, {0.6f, 0.f}}}};
    AnimatorState count;
    count.name = COUNT;
    count.clip = AnimationClip{COUNT, 0.2f, false, {}};
    const AnimationCurve bob{{0.f, 1.f}, {0.08f, 1.1f}, {0.2f, 1.f}};
    count.clip->tracks = {{"Hull", AnimatedProperty::LocalScaleX, bob},
                          {"Hull", AnimatedProperty::LocalScaleY, bob}};
    // An empty parameter gives a transition with no condition, which then depends on its exit time
    // alone. That is how "count" returns to Idle once its clip has played.
    const auto when = [](std::string from, std::string to, std::string parameter,
                         AnimatorCondition::Mode mode, bool exit) {
        AnimatorTransition transition;
        transition.from = std::move(from);
        transition.to = std::move(to);
        if (!parameter.empty()) transition.conditions.push_back({std::move(parameter), mode, 0.f});
        transition.hasExitTime = exit;
        return transition;
    };
    AnimatorLayer layer;
    layer.name = "Base";
    layer.states = {idle, moving, count};
    layer.transitions = {when("Idle", MOVE, MOVE, AnimatorCondition::Mode::If, false),
                         when(MOVE, "Idle", MOVE, AnimatorCondition::Mode::IfNot, false),
                         when("Idle", COUNT, COUNT, AnimatorCondition::Mode::If, false),
                         when(COUNT, "Idle", "", AnimatorCondition::Mode::If, true)};
    controller->layers.push_back(layer);
    return controller;
}

void SprintsParticipantProgressView::SetViews(const Views& views) {
    _views = views;
}

void SprintsParticipantProgressView::Inject(Engine::Container::Injector& injector) {
    _audio = injector.TryGet<Core::Interface::Audio::IAudioManager>();
}

// The position among the siblings, which the main screen uses to favour lanes near the middle when
// scores tie.
int SprintsParticipantProgressView::Index() const {
    auto transform = GetTransform();
    return transform ? transform->GetSiblingIndex() : 0;
}

// Places start at 1, so place 1 is places[0]. Testing for less than 1 first matters: a negative
// place cast to an unsigned type would become huge. Places beyond the list give null.
std::shared_ptr<Engine::Scene::GameObject> SprintsParticipantProgressView::Badge(std::int32_t place) const {
    if (place < 1 || static_cast<std::size_t>(place) > _views.places.size()) return nullptr;
    return _views.places[static_cast<std::size_t>(place) - 1];
}

void SprintsParticipantProgressView::SetMove(bool move) const {
    if (auto animator = _views.animator; animator && Engine::Scene::IsAlive(animator))
        animator->SetBool(MOVE, move);
}

void SprintsParticipantProgressView::Fire(const char* trigger) const {
    if (auto animator = _views.animator; animator && Engine::Scene::IsAlive(animator))
        animator->SetTrigger(trigger);
}

// Only y follows the progress; x stays where the boat is. With a lane 1000 high and a boat height
// of 266, the full climb is 1000 - 133 = 867, so a value of 0.5 gives 433.5.
Engine::Scene::Vec2 SprintsParticipantProgressView::CalculateAnchoredPosition() const {
    const auto lane = GetRectTransform();
    const float x = _views.target ? _views.target->AnchoredPosition().x : 0.f;
    const float height = lane ? lane->Height() : 0.f;
    return {x, _currentValue * (height - static_cast<float>(_views.boatHeight) * 0.5f)};
}

void SprintsParticipantProgressView::PlaceBoat() {
    if (_views.target) _views.target->SetAnchoredPosition(CalculateAnchoredPosition());
}

void SprintsParticipantProgressView::ToFinish() {
    if (_views.target && _views.finish) _views.target->SetAnchoredPosition(_views.finish->AnchoredPosition());
}

void SprintsParticipantProgressView::UpdateText(std::int32_t score) {
    if (_views.score) _views.score->SetText(std::to_string(score));
}

// A lane counts as finished only if it has a place and is not still finishing. A finishing lane
// starts like an ordinary one, at its old score, and receives its badge from UpdateProgress.
void SprintsParticipantProgressView::Initialize(std::string key, std::int32_t score, std::int32_t actualScore,
                                                float progress, std::int32_t place, bool finishing) {
    _key = std::move(key);
    _score = score;
    _actualScore = actualScore;
    _finishing = finishing;
    _finished = place >= 1 && !finishing;
    _currentValue = std::clamp(progress, 0.f, 1.f);
    // Hides the badge of an earlier opening before the lane is reused for a new state.
    for (const auto& badge : _views.places)
        if (badge) badge->SetActive(false);
    // A finished lane skips the score and the climb: UpdatePlace shows the badge, hides the score
    // and sets the boat on the finish.
    if (_finished) {
        UpdatePlace(place);
        return;
    }
    if (_views.scoreHolder) _views.scoreHolder->SetActive(true);
    PlaceBoat();
    UpdateText(score);
}

// Place 0 means no place yet and changes nothing. A place above the badge count still hides the
// score and moves the boat, only without a badge.
void SprintsParticipantProgressView::UpdatePlace(std::int32_t place) {
    if (place == 0) return;
    if (auto badge = Badge(place)) badge->SetActive(true);
    if (_views.scoreHolder) _views.scoreHolder->SetActive(false);
    ToFinish();
}

// Runs in two stages, the climb and then the finish, each skipped when it does not apply. The
// place is shown last, so the badge does not appear before the boat has arrived.
Engine::Tasks::Task<> SprintsParticipantProgressView::UpdateProgress(std::int32_t score, std::int32_t target,
                                                                     float progress, std::int32_t place,
                                                                     Engine::Tasks::CancellationToken token) {
    auto self = SharedFromThis<SprintsParticipantProgressView>();
    bool moved = false;
    if (score != self->_score) {
        const float goal = std::clamp(progress, 0.f, 1.f);
        // The time grows with the points gained: at 0.5 seconds a point, going from 3 to 7 takes 2
        // seconds. It is worked out before _score is overwritten below.
        const float seconds =
            self->_views.progressAnimationDuration * static_cast<float>(std::abs(self->_score - score));
        // The tween callbacks hold the lane weakly, so a tween that is still running does not keep
        // it alive.
        const std::weak_ptr<SprintsParticipantProgressView> weak = self;
        auto tween = Engine::Tween::Tweens::To(
            [weak] {
                auto held = weak.lock();
                return held ? held->_currentValue : 0.f;
            },
            [weak, goal, target](float value) {
                auto held = weak.lock();
                if (!held || !Engine::Scene::IsAlive(held)) return;
                held->_currentValue = value;
                // Rocking stops in the last tenth of the way: for a goal of 0.7, once the value
                // passes 0.63. The test for a goal above 0 prevents a division by zero.
                if (goal > 0.f && value / goal > 0.9f) held->SetMove(false);
                // The number counts up from the boat's position: with a target of 10, a value of
                // 0.37 shows 3. Text is set and "count" fired only when the whole number changes,
                // not at every tween step.
                const std::string text = std::to_string(static_cast<int>(std::floor(target * value)));
                if (held->_views.score && held->_views.score->GetText() != text) {
                    held->_views.score->SetText(text);
                    held->Fire(COUNT);
                }
                held->PlaceBoat();
            },
            goal, seconds);
        tween->SetEase(Engine::Tween::Ease::InOutSine);
        // Writes the exact goal and score at the end, because rounding down a float product could
        // leave the text one short.
        tween->OnComplete([weak, goal, score] {
            auto held = weak.lock();
            if (!held || !Engine::Scene::IsAlive(held)) return;
            held->_currentValue = goal;
            held->PlaceBoat();
            held->UpdateText(score);
        });
        self->_score = score;
        self->SetMove(true);
        co_await tween->AwaitCompletion(token);
        moved = true;
    }
    if (place > 0) {
        if (self->_reward) self->_reward->OnFinish();
        co_await Engine::Tasks::Delay(self->_views.rewardFinishAnimationDuration, token);
        // The climb has already stopped the rocking, so it is started again for the last stretch.
        self->SetMove(true);
        if (self->_views.target && self->_views.finish) {
            // This tween moves the boat directly and leaves _currentValue alone, since the finish
            // is a point of its own and not a value on the lane's scale.
            const std::weak_ptr<Engine::Scene::RectTransform> boat = self->_views.target;
            const auto from = self->_views.target->AnchoredPosition();
            auto last = Engine::Tween::Tweens::FromTo<Engine::Scene::Vec2>(
                [boat](Engine::Scene::Vec2 value) {
                    if (auto held = boat.lock()) held->SetAnchoredPosition(value);
                },
                from, self->_views.finish->AnchoredPosition(), self->_views.lastMoveDuration);
            co_await last->AwaitCompletion(token);
        }
        if (self->_audio && self->_views.finishSound.HasGuid())
            self->_audio->PlaySound(self->_views.finishSound, token);
        // A chest is told it is active only if its lane moved in this call and has no place; a
        // lane with an unchanged score leaves its chest alone.
        self->SetMove(false);
    } else if (moved && self->_reward) {
        self->_reward->OnActive();
    }
    self->UpdatePlace(place);
}

}  // namespace Game::Tournaments::Sprints
