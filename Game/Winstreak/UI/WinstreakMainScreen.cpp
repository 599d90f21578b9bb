/*
 * Shows a win streak as a vertical ladder that a token climbs or falls down. ShowInitiation builds
 * the ladder hidden, from the column of slots to the steps already shown; ShowCompletion reveals
 * and scrolls it, then starts Animate, which plays the difference between the last shown position
 * and the current one and saves it. Column, steps and progress bar are laid out from the same
 * heights, so a change to one must be made in the others. _inAnimation gates the input handlers,
 * _lastCell is the step the token stands on, and HideCompletion removes what was spawned.
 */
#include "Game/Winstreak/UI/WinstreakMainScreen.h"

#include <algorithm>
#include <exception>

#include <fmt/format.h>

#include "Core/Common/Scene/TransformExtensions.h"
#include "Core/Interface/GameState/IHUDManager.h"
#include "Core/Interface/UI/IUILifecycle.h"
#include "Core/UI/Base/TouchZone.h"
#include "Core/UI/Lists/ProgressBar.h"
#include "Core/UI/Lists/ScrollRectExtensions.h"
#include "Core/UI/Windows/WindowManager.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Container/Container.h"
#include "Engine/Container/Injector.h"
#include "Engine/Log/Log.h"
#include "Engine/Random/Random.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Engine/Tasks/Awaitables.h"
#include "Engine/Tasks/CancellationTokenSource.h"
#include "Engine/Tasks/OperationCanceledException.h"
#include "Engine/Tasks/WhenAll.h"
#include "Engine/Tween/SmoothDamp.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/ScrollRect.h"
#include "Game/Interface/GameFlow/ICoreRunner.h"
#include "Game/Winstreak/UI/WinstreakLadderViews.h"
#include "Game/Winstreak/WinstreakModel.h"

namespace Game::Winstreak {

using Engine::Scene::GameObject;
using Engine::Scene::RectTransform;
using Engine::Scene::Vec2;
using Engine::Scene::Vec3;
using Engine::Tasks::CancellationToken;
using Engine::Tasks::Task;

namespace {

// The static local computes the hash on the first call only; later calls reuse it. The two
// functions below work the same way.
int TokenJumpTrigger() {
    static const int hash =
        Engine::Animation::Animator::StringToHash(WinstreakMainScreen::TOKEN_JUMP_TRIGGER);
    return hash;
}
int CellDestroyTrigger() {
    static const int hash =
        Engine::Animation::Animator::StringToHash(WinstreakMainScreen::CELL_DESTROY_TRIGGER);
    return hash;
}
int CellAppearState() {
    static const int hash = Engine::Animation::Animator::StringToHash(WinstreakMainScreen::CELL_APPEAR_STATE);
    return hash;
}

// A child placed by its centre, at a height from the bottom of its parent.
void PlaceAt(GameObject& object, float x, float y) {
    auto rect = object.GetRectTransform();
    if (!rect) return;
    // Both anchors sit on the parent's bottom centre and the pivot is the child's centre, so
    // callers pass the child's lower edge plus half its height. A 60 high child resting at 100 is
    // placed at y = 130.
    rect->SetAnchorMin({0.5f, 0.f});
    rect->SetAnchorMax({0.5f, 0.f});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetAnchoredPosition({x, y});
}

}  // namespace

// The services are optional: TryGet results are stored as they come, and each use in this class
// checks for null first. A new use must do the same.
void WinstreakMainScreen::Inject(Engine::Container::Injector& injector) {
    Window::Inject(injector);
    _coreRunner = injector.TryGet<Game::Interface::GameFlow::ICoreRunner>();
    _windowManager = injector.TryGet<Core::UI::WindowManager>();
    _hudManager = injector.TryGet<Core::Interface::GameState::IHUDManager>();
    _audio = injector.TryGet<Core::Interface::Audio::IAudioManager>();
    // Held weakly, so an open screen does not keep its container alive. Spawn has to lock it again
    // before each injection.
    _container = injector.Source().weak_from_this();
}

std::shared_ptr<WinstreakModel> WinstreakMainScreen::Winstreak() const {
    auto model = Model();
    return model ? model->WinstreakModel : nullptr;
}

// The static empty vector gives callers a valid reference when there is no model or no checkpoint
// list. Otherwise the reference points into the winstreak's own data and holds only as long as the
// window's model keeps that object alive.
const std::vector<CheckpointData>& WinstreakMainScreen::Ladder() const {
    static const std::vector<CheckpointData> none;
    auto winstreak = Winstreak();
    const auto* checkpoints = winstreak ? winstreak->Checkpoints() : nullptr;
    return checkpoints ? *checkpoints : none;
}

std::shared_ptr<WinstreakFinishView> WinstreakMainScreen::Finish() const {
    return _finish ? _finish->GetComponent<WinstreakFinishView>() : nullptr;
}

// Height covered by a full progress bar. The last checkpoint is the finish and has no element
// between slots, hence count - 1. With win counts 3 and 5 this is one checkpoint height plus eight
// slot heights, less bottomOffset and 12. The result can be negative for a short or empty ladder,
// so callers must guard against that.
float WinstreakMainScreen::CalculateTotalHeight() const {
    const auto& ladder = Ladder();
    int wins = 0;
    for (const auto& checkpoint : ladder) wins += checkpoint.WinCount();
    const int count = static_cast<int>(ladder.size());
    return _views.checkpointHeight * static_cast<float>(std::max(count - 1, 0)) +
           _views.slotHeight * static_cast<float>(wins) - static_cast<float>(_views.bottomOffset) - 12.f;
}

// Turns a place on the ladder into a share of the bar. If checkpoint 1 lies at position 3 and the
// streak is 2, the height is five slots plus one checkpoint element, less bottomOffset, divided by
// the total height.
float WinstreakMainScreen::GetProgressValue(int checkpoint, int streak) const {
    auto winstreak = Winstreak();
    const float total = CalculateTotalHeight();
    // Rejects a zero or negative total before the division below; written as a negated comparison,
    // it also catches NaN.
    if (!winstreak || !(total > 0.f)) return 0.f;
    const float height =
        _views.slotHeight * static_cast<float>(winstreak->CalculateCheckpointPosition(checkpoint) + streak) +
        _views.checkpointHeight * static_cast<float>(checkpoint) - static_cast<float>(_views.bottomOffset);
    return height / total;
}

// Creates an object from a template under the given parent. An empty address or a missing parent
// yields null, so callers check the result before placing it. Passing inject as true is for
// objects whose components need services; plain slots, steps and clouds skip that cost.
std::shared_ptr<GameObject> WinstreakMainScreen::Spawn(const std::string& address,
                                                       const std::shared_ptr<RectTransform>& parent,
                                                       bool inject) {
    if (address.empty() || !parent) return nullptr;
    auto object = Engine::Scene::TemplateRegistry::Instance().Instantiate(address, parent->GetGameObject());
    // Injection is skipped once the container has gone or is being torn down; the object is still
    // created and returned.
    if (auto container = _container.lock(); inject && container && !container->IsTornDown())
        for (auto& component : object->GetComponentsInChildren<Engine::Scene::Component>(true)) {
            if (dynamic_cast<Engine::Scene::Transform*>(component.get())) continue;
            container->Inject(component);
        }
    return object;
}

Task<> WinstreakMainScreen::ShowInitiation(CancellationToken token) {
    // The shared pointer keeps the screen object in memory while the coroutine is suspended. Being
    // in memory is not the same as being alive in the scene, which is why some coroutines also
    // test IsAlive after a wait.
    auto self = SharedFromThis<WinstreakMainScreen>();
    // The group stays invisible until ShowCompletion sets its alpha back to 1, so the ladder is
    // not seen while it is being built and placed.
    if (self->_views.group) self->_views.group->SetAlpha(0.f);
    auto winstreak = self->Winstreak();
    if (self->_views.currentCheckpointInfo) self->_views.currentCheckpointInfo->Initialize(winstreak);
    co_await self->Window::ShowInitiation(token);
    self->BuildLadder();
}

void WinstreakMainScreen::BuildLadder() {
    auto winstreak = Winstreak();
    // BuildColumn and CreateCells dereference the winstreak without a check, and BuildColumn calls
    // ladder.back(), so both depend on this test.
    if (!winstreak || Ladder().empty()) return;
    // The order matters: BuildColumn sets the content height that GenerateClouds fills, and
    // CreateCells sets _lastCell, which PlaceToken needs.
    BuildColumn();
    CreateCells();
    if (_views.progressBar) {
        const auto& record = winstreak->Record();
        _views.progressBar->UpdateValue(GetProgressValue(record->LastCheckpoint(), record->LastStreak()));
    }
    PlaceToken();
    GenerateClouds();
}

void WinstreakMainScreen::BuildColumn() {
    auto winstreak = Winstreak();
    const auto& ladder = Ladder();
    const int count = static_cast<int>(ladder.size());
    const int end = winstreak->CalculateCheckpointPosition(count);
    const int best = winstreak->BestResult();
    const int current = winstreak->CalculateCurrentPosition();
    const int collected = winstreak->Record()->CollectedCheckpoints();
    // The marker is wanted only for a best result above the current position and below the finish.
    // With win counts 3 and 5, a best of 6 and a current position of 2 put it in the sixth slot; a
    // best equal to the end is passed to the finish view instead.
    bool markerWanted = best != 0 && best != end && best > current;
    auto column = _views.progressContainer;
    // Clearing markerWanted here limits the ladder to one marker, whichever of the two call sites
    // places it.
    const auto placeMarker = [&](const std::shared_ptr<RectTransform>& parent) {
        auto marker = Spawn(_views.bestResult, parent, true);
        if (marker) PlaceAt(*marker, 0.f, parent->Height() * 0.5f);
        _bestResultMarker = marker;
        markerWanted = false;
    };

    // Laid out from the bottom: the start, then each checkpoint's slots and its element,
    // the finish on top; the steps stand at the same heights.
    float y = _views.startHeight;
    std::vector<std::shared_ptr<GameObject>> column_objects;
    int p = 0;
    for (int k = 0; k < count; ++k) {
        const int wins = ladder[static_cast<std::size_t>(k)].WinCount();
        for (int i = 0; i < wins; ++i) {
            // p is the one-based position of this win over the whole ladder, in the same terms as
            // best. It is counted before the spawn, so a slot that could not be created still uses
            // up its number.
            ++p;
            const bool top = i == wins - 1;
            auto slot = Spawn(top ? _views.emptySlot : _views.progressSlot, column, false);
            if (!slot) continue;
            PlaceAt(*slot, 0.f, y + _views.slotHeight * 0.5f);
            y += _views.slotHeight;
            _instances.push_back(slot);
            if (markerWanted && p == best) {
                // A best result on a checkpoint's position goes into the checkpoint element.
                const bool onCheckpoint = top && k < count - 1;
                // With win counts 3 and 5, a best of 3 falls on the top slot of the first
                // checkpoint, so it is left for the checkpoint element created below. The last
                // checkpoint has no such element, so its slots take the marker themselves.
                if (!onCheckpoint) placeMarker(slot->GetRectTransform());
            }
        }
        // Only checkpoints before the last get an element here; the finish takes the last one's
        // place.
        if (k < count - 1) {
            auto element = Spawn(_views.progressCheckpoint, column, true);
            if (!element) continue;
            PlaceAt(*element, 0.f, y + _views.checkpointHeight * 0.5f);
            y += _views.checkpointHeight;
            _instances.push_back(element);
            auto view = element->GetComponent<WinstreakCheckpointView>();
            if (view) {
                // The view is given the one-based number k + 1, while the collected test uses the
                // zero-based k: with one collected checkpoint, only k = 0 is marked.
                view->Initialize(k + 1, ladder[static_cast<std::size_t>(k)], k < collected);
                // The views are added in ladder order, because AnimateRaising finds the one to
                // mark as reached by its index.
                _checkpoints.push_back(view);
                if (markerWanted && p == best && view->BestScoreContainer())
                    placeMarker(view->BestScoreContainer());
            }
        }
    }
    // The finish is kept out of _instances because Update and Finish need it by itself;
    // ClearShowing therefore destroys it separately.
    _finish = Spawn(_views.progressFinish, column, true);
    if (_finish) {
        PlaceAt(*_finish, 0.f, y + _views.finishHeight * 0.5f);
        if (auto view = _finish->GetComponent<WinstreakFinishView>())
            view->Initialize(count, ladder.back(), end == best);
    }
    y += _views.finishHeight;
    // The scroll content takes the ladder's height; the column, steps and clouds stretch over it.
    if (auto ladderContent = _views.scrollRect ? _views.scrollRect->Content() : nullptr)
        ladderContent->SetSizeWithCurrentAnchors(Engine::Scene::RectAxis::Vertical, y);
    // With the pivot on its bottom edge the bar grows upwards from a fixed foot. Its height is the
    // same total that GetProgressValue divides by, so a value of 1 matches the full bar. The
    // horizontal position and width set in the layout are kept.
    if (auto bar = _views.progressBar ? _views.progressBar->GetRectTransform() : nullptr) {
        bar->SetAnchorMin({0.5f, 0.f});
        bar->SetAnchorMax({0.5f, 0.f});
        bar->SetPivot({0.5f, 0.f});
        bar->SetAnchoredPosition(
            {bar->AnchoredPosition().x, _views.startHeight + static_cast<float>(_views.bottomOffset)});
        bar->SetSizeDelta({bar->SizeDelta().x, std::max(CalculateTotalHeight(), 0.f)});
    }
}

// Rebuilds, without animation, the steps for the progress already shown to the player. With win
// counts 3 and 5, a last position of 5 and a last checkpoint of 1, it makes three steps, a
// checkpoint step and two more steps. Newer progress is left for Animate to play.
void WinstreakMainScreen::CreateCells() {
    auto winstreak = Winstreak();
    const auto& ladder = Ladder();
    const int last = winstreak->CalculateLastPosition();
    const int lastCheckpoint = winstreak->Record()->LastCheckpoint();
    // Steps start at the same floor as the slots in BuildColumn. The value has to be set on each
    // build, since ClearShowing leaves it where the last showing ended.
    _cellTop = _views.startHeight;
    int cumulative = 0;
    for (int k = 0; k < static_cast<int>(ladder.size()); ++k) {
        const int wins = ladder[static_cast<std::size_t>(k)].WinCount();
        for (int i = 0; i < wins; ++i)
            if (cumulative + i < last) CreateCell(false);
        if (k < lastCheckpoint) CreateCellCheckpoint(false);
        cumulative += wins;
    }
}

// Puts a step on top of the stack and makes it the one the token aims for. _cellInstances,
// _cellHeights and _cellCheckpoint are parallel lists: each entry is added to all three here and
// removed from all three in AnimateCellDisappearing.
void WinstreakMainScreen::AddCell(const std::shared_ptr<GameObject>& cell, float height, bool animate,
                                  bool checkpoint) {
    PlaceAt(*cell, 0.f, _cellTop + height * 0.5f);
    _cellTop += height;
    // _instances also holds the step, so that ClearShowing can remove it whether or not it is
    // still part of the stack.
    _instances.push_back(cell);
    _lastCell = cell;
    if (animate)
        if (auto animator = cell->GetComponentInChildren<Engine::Animation::Animator>())
            animator->Play(CellAppearState());
    _cellInstances.push_back(cell);
    _cellHeights.push_back(height);
    _cellCheckpoint.push_back(checkpoint);
}

void WinstreakMainScreen::CreateCell(bool animate) {
    if (_views.cells.empty()) return;
    const float r = _views.randomOffset;
    // Each step drifts from the one below by at most r, and the clamp keeps it within r of the
    // centre. With r = 20 and a last offset of 15, the draw lies between -5 and 35 and anything
    // above 20 becomes 20.
    const float x = std::clamp(Engine::Random::Range(_lastOffset - r, _lastOffset + r), -r, r);
    const auto& address =
        _views
            .cells[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(_views.cells.size())))];
    auto cell = Spawn(address, _views.cellContainer, false);
    if (!cell) return;
    // Only the first child is shifted sideways. The step's root stays on the centre line, and the
    // token is placed from the root, so the token does not follow the drift.
    if (cell->GetTransform()->ChildCount() > 0)
        if (auto visual = cell->GetTransform()->GetChild(0)) visual->SetLocalPosition({x, 0.f, 0.f});
    _lastOffset = x;
    AddCell(cell, _views.slotHeight, animate, false);
}

void WinstreakMainScreen::CreateCellCheckpoint(bool animate) {
    auto cell = Spawn(_views.cellCheckpoint, _views.cellContainer, false);
    if (!cell) return;
    // A checkpoint step is centred, so the drift of the steps above it starts again from zero.
    _lastOffset = 0.f;
    // The last checkpoint's step stands on the finish.
    const auto passed = std::count(_cellCheckpoint.begin(), _cellCheckpoint.end(), true);
    // Counts the checkpoint steps already in the stack. On a ladder of two, the first gives 1 >= 2
    // and takes the checkpoint height; the second gives 2 >= 2 and takes the finish height.
    const bool finish = passed + 1 >= static_cast<long>(Ladder().size());
    AddCell(cell, finish ? _views.finishHeight : _views.checkpointHeight, animate, true);
}

// Scatters clouds from the bottom to the top of the column, one at a time, with a random gap
// between them. It must run after the column has its final height, because that height ends the
// loop.
void WinstreakMainScreen::GenerateClouds() {
    auto decor = _views.decorContainer;
    if (!decor || _views.clouds.empty()) return;
    const float height =
        _views.progressContainer ? _views.progressContainer->Height() : CalculateTotalHeight();
    const float width = decor->Width();
    const float left = -width / 2.f;
    const float right = width / 2.f;
    float y = _views.minCloudYPosition;
    float x = Engine::Random::Range(left, right);
    while (y < height) {
        const auto& address = _views.clouds[static_cast<std::size_t>(
            Engine::Random::Range(0, static_cast<int>(_views.clouds.size())))];
        auto cloud = Spawn(address, decor, false);
        // Stops at the first cloud that cannot be created rather than trying the remaining
        // heights.
        if (!cloud) break;
        PlaceAt(*cloud, x, y);
        const float gap =
            Engine::Random::Range(_views.minDistanceBetweenClouds,
                                  std::max(_views.minDistanceBetweenClouds, _views.maxDistanceBetweenClouds));
        _instances.push_back(cloud);
        // Moves the next cloud away from this one, towards the other side. With a width of 400, a
        // cloud at -100 is followed by one between 0 and 200, and a cloud at 50 by one between
        // -200 and -50. The inner min and max keep the range inside the edges.
        x = x < 0.f ? Engine::Random::Range(std::min(x + width / 4.f, right), right)
                    : Engine::Random::Range(left, std::max(x - width / 4.f, left));
        // A gap of nothing would never reach the top.
        y += std::max(gap, 1.f);
    }
}

// World position where the token should rest: above the newest step, or at the start marker while
// there are no steps. The start marker is used exactly as placed, without tokenOffset.
Vec3 WinstreakMainScreen::TokenTarget() const {
    Vec3 target;
    if (_lastCell)
        target = _lastCell->GetTransform()->Position();
    else if (_views.startTokenPosition)
        return _views.startTokenPosition->Position();
    target.y += _views.tokenOffset;
    return target;
}

void WinstreakMainScreen::PlaceToken() {
    auto token = _views.token;
    if (!token) return;
    // Makes the token a sibling of the step container, not a child of it. The position is set
    // afterwards, so it is right whatever the change of parent did to it.
    if (_views.cellContainer && _views.cellContainer->Parent())
        token->SetParent(_views.cellContainer->Parent(), true);
    token->SetPosition(TokenTarget());
}

void WinstreakMainScreen::PlaySound(const Core::Interface::Audio::AudioReference& sound,
                                    CancellationToken token) const {
    if (_audio && sound.HasGuid()) _audio->PlaySound(sound, std::move(token));
}

void WinstreakMainScreen::SetTouches(bool on) const {
    if (_views.touchZone) _views.touchZone->SetRaycastTarget(on);
}

// While this is set, the play, info, marker, back, veil and close handlers return early and Update
// keeps the markers hidden. Each coroutine that sets it must also clear it on its failure paths,
// or the player could not leave the screen.
void WinstreakMainScreen::SetLocked(bool locked) {
    _inAnimation = locked;
}

Task<> WinstreakMainScreen::ShowCompletion(CancellationToken token) {
    auto self = SharedFromThis<WinstreakMainScreen>();
    if (self->_audio) {
        self->_audio->StopMusic();
        if (self->_views.music.HasGuid()) self->_audio->PlayMusic(self->_views.music, token);
    }
    co_await self->Window::ShowCompletion(token);
    self->SetLocked(true);
    // A cancelled wait is swallowed so that the lines below still run; otherwise the group would
    // stay at alpha 0.
    try {
        co_await Engine::Tasks::NextFrame(token);
        co_await Engine::Tasks::NextFrame(token);
    } catch (const Engine::Tasks::OperationCanceledException&) {
    }
    if (self->_hudManager) self->_hudManager->Hide().Forget();
    if (self->_views.group) self->_views.group->SetAlpha(1.f);
    self->PlaceToken();
    auto winstreak = self->Winstreak();
    auto scroll = self->_views.scrollRect;
    try {
        if (winstreak && scroll) {
            // On later openings the view goes to the newest step with a duration of 0, or to the
            // bottom when there are no steps.
            if (winstreak->Record()->MainOpened()) {
                if (self->_lastCell)
                    co_await Core::UI::ScrollRectExtensions::ScrollToCenter(
                        scroll, self->_lastCell->GetRectTransform(), 0.f, Engine::Tween::Ease::Linear);
                else
                    scroll->SetVerticalNormalizedPosition(0.f);
            } else {
                // The first opening shows the whole ladder once, top to bottom.
                scroll->SetVerticalNormalizedPosition(1.f);
                // The tween callbacks hold the scroll weakly, so a running tween neither keeps it
                // alive nor touches it after it has gone.
                const std::weak_ptr<Engine::UI::ScrollRect> weak = scroll;
                auto tween = Engine::Tween::Tweens::FromTo<float>(
                    [weak](float value) {
                        if (auto held = weak.lock()) held->SetVerticalNormalizedPosition(value);
                    },
                    1.f, 0.f, self->_views.firstOpenScrollDuration);
                tween->SetEase(Engine::Tween::Ease::InOutCubic);
                tween->OnComplete([weak] {
                    if (auto held = weak.lock()) held->SetVerticalNormalizedPosition(0.f);
                });
                // Recorded before the wait, so a first scroll that is cancelled halfway still
                // counts as shown and is not repeated.
                winstreak->Record()->SetMainOpened(true);
                co_await tween->AwaitCompletion(token);
            }
        }
    } catch (const Engine::Tasks::OperationCanceledException&) {
    }
    // Reached after a cancelled scroll too. Animate then takes the lock again for its own run.
    self->SetLocked(false);
    if (winstreak) self->Animate(token).Forget();
}

// The plain PlayMusic call does not depend on the screen having music of its own, because
// ShowCompletion stops the earlier music in either case.
Task<> WinstreakMainScreen::HideInitiation(CancellationToken token) {
    auto self = SharedFromThis<WinstreakMainScreen>();
    if (self->_audio) {
        if (self->_views.music.HasGuid()) self->_audio->StopMusic(self->_views.music, token);
        self->_audio->PlayMusic();
    }
    if (self->_hudManager) self->_hudManager->Show().Forget();
    co_await self->Window::HideInitiation(token);
}

Task<> WinstreakMainScreen::HideCompletion(CancellationToken token) {
    auto self = SharedFromThis<WinstreakMainScreen>();
    co_await self->Window::HideCompletion(token);
    // Cleared only after the base class has finished hiding, so the ladder stays in place while
    // the window goes away.
    self->ClearShowing();
}

void WinstreakMainScreen::ClearShowing() {
    if (_follow) _follow->Cancel();
    // The token stays for the next showing: it goes back under the screen before the steps go.
    if (_views.token && _views.cellContainer && _views.cellContainer->Parent())
        _views.token->SetParent(_views.cellContainer->Parent(), true);
    // Steps removed by AnimateCellDisappearing are destroyed there but remain in this list, so
    // each entry is tested before it is destroyed.
    for (auto& instance : _instances)
        if (Engine::Scene::IsAlive(instance)) Engine::Scene::Destroy(instance);
    if (_finish && Engine::Scene::IsAlive(_finish)) Engine::Scene::Destroy(_finish);
    _instances.clear();
    _cellInstances.clear();
    _cellHeights.clear();
    _cellCheckpoint.clear();
    _checkpoints.clear();
    _lastCell.reset();
    _finish.reset();
    _lastOffset = 0.f;
}

// Only drops references, without destroying objects as ClearShowing does. After this _views is
// empty, so a coroutine that resumes later must check IsAlive before using a view it expects to be
// set.
void WinstreakMainScreen::OnDestroyed() {
    if (_follow) _follow->Cancel();
    _instances.clear();
    _cellInstances.clear();
    _checkpoints.clear();
    _lastCell.reset();
    _finish.reset();
    _views = {};
}

void WinstreakMainScreen::Update() {
    // The clouds by the play button fade with the scroll position: at 0.5 with a minimum of 0.2
    // the alpha is 0.3, and at or below the minimum it is 0.
    if (_views.playButtonClouds && _views.scrollRect)
        _views.playButtonClouds->SetAlpha(
            std::clamp(_views.scrollRect->VerticalNormalizedPosition() -
                           static_cast<float>(_views.minNormalizedHeightForPlayClouds),
                       0.f, 1.f));
    // Both markers are switched off first, so the early returns below leave them hidden.
    if (_views.markerUp) _views.markerUp->SetActive(false);
    if (_views.markerDown) _views.markerDown->SetActive(false);
    if (_inAnimation) return;
    auto rect = GetRectTransform();
    if (!rect) return;
    const auto corners = rect->WorldCorners();
    const float bottom = corners[0].y;
    const float top = corners[1].y;
    // The up marker shows when the finish's lower edge is above the screen's top, the down marker
    // when the token's upper edge is below its bottom. A target that is even partly within that
    // height shows no marker.
    if (_views.markerUp && _finish)
        if (auto finish = _finish->GetRectTransform())
            _views.markerUp->SetActive(finish->WorldCorners()[0].y > top);
    if (_views.markerDown && _views.token)
        _views.markerDown->SetActive(_views.token->WorldCorners()[1].y < bottom);
}

void WinstreakMainScreen::OnPlayClick() {
    if (_inAnimation) return;
    auto model = Model();
    if (!model) return;
    // Set before Play is called, so the flag is already in place while the run starts. If no run
    // starts, it is taken back and the window hides itself.
    model->PlayClicked = true;
    if (_audio && _views.music.HasGuid()) _audio->StopMusic(_views.music, {});
    const bool playing = _coreRunner && _coreRunner->Play();
    if (playing) return;
    model->PlayClicked = false;
    Hide().Forget();
}

void WinstreakMainScreen::OnInfoClick() {
    if (_inAnimation) return;
    auto winstreak = Winstreak();
    if (!winstreak || !_windowManager) return;
    _windowManager->Show(std::make_shared<WinstreakInfoWindowModel>(winstreak->Config().InfoWindow()));
}

void WinstreakMainScreen::OnMarkerTopClick() {
    if (_inAnimation) return;
    auto model = Model();
    PlaySound(_views.markerClickSound, {});
    // The model's token ties the scroll to this showing; without a model a default token is used.
    ScrollToTopAsync(model ? model->CancellationToken() : CancellationToken()).Forget();
}

void WinstreakMainScreen::OnMarkerDownClick() {
    if (_inAnimation) return;
    auto model = Model();
    PlaySound(_views.markerClickSound, {});
    ScrollToCenterAsync(model ? model->CancellationToken() : CancellationToken()).Forget();
}

// Closing is refused during an animation, so the ladder is not cleared under a running climb by
// the player's own input. The veil and close handlers below keep the same rule.
void WinstreakMainScreen::OnBackButton() {
    if (!_inAnimation) Window::OnBackButton();
}

void WinstreakMainScreen::OnVeilClick() {
    if (!_inAnimation) Window::OnVeilClick();
}

void WinstreakMainScreen::OnCloseClick() {
    if (!_inAnimation) Window::OnCloseClick();
}

// Scrolls from the present position to the target, where 1 is the top and 0 the bottom.
// Cancellation is passed on as an exception, which both marker scrolls below catch.
Task<> WinstreakMainScreen::ScrollTo(float target, CancellationToken token) {
    auto self = SharedFromThis<WinstreakMainScreen>();
    auto scroll = self->_views.scrollRect;
    if (!scroll) co_return;
    const std::weak_ptr<Engine::UI::ScrollRect> weak = scroll;
    auto tween = Engine::Tween::Tweens::FromTo<float>(
        [weak](float value) {
            if (auto held = weak.lock()) held->SetVerticalNormalizedPosition(value);
        },
        scroll->VerticalNormalizedPosition(), target, self->_views.scrollDuration);
    tween->SetEase(Engine::Tween::Ease::InOutCubic);
    // Sets the exact target at the end, so the final position does not depend on the last eased
    // value.
    tween->OnComplete([weak, target] {
        if (auto held = weak.lock()) held->SetVerticalNormalizedPosition(target);
    });
    co_await tween->AwaitCompletion(token);
}

Task<> WinstreakMainScreen::ScrollToTopAsync(CancellationToken token) {
    auto self = SharedFromThis<WinstreakMainScreen>();
    self->SetLocked(true);
    try {
        co_await self->ScrollTo(1.f, token);
    } catch (const std::exception& error) {
        if (!dynamic_cast<const Engine::Tasks::OperationCanceledException*>(&error))
            Engine::Log::Error(fmt::format("[Winstreak] marker scroll failed: {0}", error.what()));
    }
    self->SetLocked(false);
}

Task<> WinstreakMainScreen::ScrollToCenterAsync(CancellationToken token) {
    auto self = SharedFromThis<WinstreakMainScreen>();
    self->SetLocked(true);
    try {
        // Without steps the token stands at the start, so the bottom of the ladder is shown.
        if (!self->_lastCell)
            co_await self->ScrollTo(0.f, token);
        else if (self->_views.scrollRect)
            co_await Core::UI::ScrollRectExtensions::ScrollToCenter(
                self->_views.scrollRect, self->_lastCell->GetRectTransform(), self->_views.scrollDuration,
                Engine::Tween::Ease::InOutCubic, token);
    } catch (const std::exception& error) {
        if (!dynamic_cast<const Engine::Tasks::OperationCanceledException*>(&error))
            Engine::Log::Error(fmt::format("[Winstreak] marker scroll failed: {0}", error.what()));
    }
    self->SetLocked(false);
}

// ---- The result ------------------------------------------------------------------------

Task<> WinstreakMainScreen::Animate(CancellationToken token) {
    // Plays what changed since the last showing. A shown position of 3 and a current one of 5 are
    // climbed, a lower result falls, and an unchanged one goes straight to SaveProgress. Saving
    // comes last because the animations read the old position from the record.
    auto self = SharedFromThis<WinstreakMainScreen>();
    auto winstreak = self->Winstreak();
    if (!winstreak) co_return;
    self->SetLocked(true);
    self->SetTouches(false);
    auto follow = std::make_shared<Engine::Tasks::CancellationTokenSource>();
    self->_follow = follow;
    // Runs beside the animation and keeps the view on the moving bar until the source is cancelled
    // below.
    self->Follow(follow->Token()).Forget();
    try {
        const auto& record = winstreak->Record();
        if (winstreak->CalculateLastPosition() < winstreak->CalculateCurrentPosition())
            co_await self->AnimateRaising(record->CurrentCheckpoint(), record->CurrentStreak(), token);
        else if (winstreak->IsProgressLower())
            co_await self->AnimateFalling(token);
        winstreak->SaveProgress();
    } catch (const std::exception& error) {
        // The shown position stays where it was, so the next opening plays the rest; the
        // screen itself must not stay locked.
        Engine::Log::Error(fmt::format("[Winstreak] {0} result failed: {1}", winstreak->ID(), error.what()));
    }
    follow->Cancel();
    // A later showing may have stored its own source in the meantime; only the one made by this
    // run is cleared.
    if (self->_follow == follow) self->_follow.reset();
    // The screen may have been destroyed during the waits, and then there is nothing left to
    // unlock.
    if (!Engine::Scene::IsAlive(self)) co_return;
    self->SetLocked(false);
    self->SetTouches(true);
}

// Scrolls each frame so that the top of the progress fill stays at the middle of the view. The
// clamp stops it at the ladder's ends, so near the bottom or top the fill may be off centre.
Task<> WinstreakMainScreen::Follow(CancellationToken token) {
    auto self = SharedFromThis<WinstreakMainScreen>();
    auto scroll = self->_views.scrollRect;
    auto target = self->_views.progressFill;
    if (!scroll || !target) co_return;
    auto view = scroll->Viewport() ? scroll->Viewport() : scroll->GetRectTransform();
    const auto rect = view->GetRect();
    try {
        while (!token.IsCancellationRequested() && Engine::Scene::IsAlive(self)) {
            const auto bounds = Core::Common::TransformExtensions::TransformBoundsTo(target.get(), *view);
            const float fillTop = bounds.center.y + bounds.extents.y;
            // Distance from the top of the fill to the view's middle. In a view from -400 to 400
            // the middle is 0, so a fill reaching 150 gives -150.
            const float distance = (rect.y + rect.height * 0.5f) - fillTop;
            const float goal =
                std::clamp(scroll->VerticalNormalizedPosition() -
                               Core::UI::ScrollRectExtensions::NormalizeScrollDistance(*scroll, 1, distance),
                           0.f, 1.f);
            // _scrollSpeed carries the damping velocity from one frame to the next; a local
            // variable here would restart the movement each time.
            scroll->SetVerticalNormalizedPosition(Engine::Tween::SmoothDamp(
                scroll->VerticalNormalizedPosition(), goal, self->_scrollSpeed, 0.1f));
            co_await Engine::Tasks::NextFrame(token);
        }
    } catch (const Engine::Tasks::OperationCanceledException&) {
    }
}

// Without a bar the task simply completes, so callers can add it to a batch without a check.
Task<> WinstreakMainScreen::AnimateProgressBar(float value, float duration) {
    auto self = SharedFromThis<WinstreakMainScreen>();
    if (self->_views.progressBar) co_await self->_views.progressBar->UpdateValue(value, duration, false);
}

// Climbs from the last shown place to the target, one checkpoint at a time. With win counts 3 and
// 5, from streak 1 to checkpoint 1 and streak 2, the loop adds two steps and the checkpoint step
// and claims reward 0; the part after the loop adds two more steps.
Task<> WinstreakMainScreen::AnimateRaising(int targetCheckpoint, int targetStreak, CancellationToken token) {
    auto self = SharedFromThis<WinstreakMainScreen>();
    auto winstreak = self->Winstreak();
    const auto& ladder = self->Ladder();
    auto info = self->_views.currentCheckpointInfo;
    int streak = winstreak->Record()->LastStreak();
    // One list for every batch of the climb.
    std::vector<Task<>> batch;
    batch.reserve(3);
    // A record from another ladder (the bundle's segments changed) climbs no higher than this one.
    const int count = static_cast<int>(ladder.size());
    // On a ladder of two checkpoints, a target of checkpoint 4 becomes 2 with streak 0, because
    // nothing lies above the finish. This also keeps the index in the loop within the ladder.
    targetCheckpoint = std::min(targetCheckpoint, count);
    targetStreak = targetCheckpoint < count
                       ? std::min(targetStreak, ladder[static_cast<std::size_t>(targetCheckpoint)].WinCount())
                       : 0;
    const int first = std::max(winstreak->Record()->LastCheckpoint(), 0) + 1;
    for (int i = first; i <= targetCheckpoint; ++i) {
        const int wins = ladder[static_cast<std::size_t>(i - 1)].WinCount();
        const int missing = std::max(wins - streak, 0);
        // Bar, steps and info text share one duration based on the number of missing steps, so
        // they move together; WhenAll waits for the slowest.
        const float duration = self->_views.oneCellAppearDuration * static_cast<float>(missing);
        batch.clear();
        batch.push_back(self->AnimateProgressBar(self->GetProgressValue(i, 0), duration));
        batch.push_back(self->AnimateCellAppearing(missing, true));
        if (info) batch.push_back(info->UpdateProgress(wins, duration));
        co_await Engine::Tasks::WhenAll(std::move(batch));
        batch = {};
        if (info) info->UpdateCheckpoint(i, 0);
        // The index is zero-based, so reaching checkpoint i pays reward i - 1. If claiming opens
        // something, the climb waits until it has been hidden.
        if (auto lifecycle = winstreak->ClaimReward(i - 1)) co_await lifecycle->HideCompletion();
        // The finish has no checkpoint view, so reaching the last checkpoint skips the sound and
        // the mark.
        if (i - 1 < static_cast<int>(self->_checkpoints.size())) {
            self->PlaySound(self->_views.checkPointSound, token);
            self->_checkpoints[static_cast<std::size_t>(i - 1)]->Reach();
        }
        // Only the first checkpoint of the climb starts from a partly filled streak; those after
        // it need all their wins.
        streak = 0;
    }
    // If no checkpoint was passed, streak is still the last shown one, so only the new wins are
    // added.
    const int missing = targetStreak - streak;
    if (missing >= 1) {
        const float duration = self->_views.oneCellAppearDuration * static_cast<float>(missing);
        batch.clear();
        batch.push_back(
            self->AnimateProgressBar(self->GetProgressValue(targetCheckpoint, targetStreak), duration));
        batch.push_back(self->AnimateCellAppearing(missing, false));
        if (info) batch.push_back(info->UpdateProgress(targetStreak, duration));
        co_await Engine::Tasks::WhenAll(std::move(batch));
    }
    if (self->_views.token) self->_views.token->SetPosition(self->TokenTarget());
}

// Plays the loss of a streak by removing steps from the top. With kept checkpoints only the
// current streak's steps go; otherwise the whole stack does.
Task<> WinstreakMainScreen::AnimateFalling(CancellationToken token) {
    auto self = SharedFromThis<WinstreakMainScreen>();
    auto winstreak = self->Winstreak();
    const auto& record = winstreak->Record();
    const bool kept = winstreak->SaveOnCheckpoints();
    // Wins the screen never showed are climbed, and their checkpoints paid, before the fall.
    if (!kept && winstreak->CalculateLastPosition() < winstreak->CalculateMaxPosition())
        co_await self->AnimateRaising(record->MaxCheckpoint(), record->MaxStreak(), token);
    self->PlaySound(self->_views.moveDownSound, token);
    // Kept checkpoints: falling from streak 4 to 1 removes 3 steps. Otherwise each checkpoint
    // passed added one extra step, so a maximum position of 6 past one checkpoint means 7 steps.
    const int count = kept ? record->LastStreak() - record->CurrentStreak()
                           : winstreak->CalculateMaxPosition() + record->MaxCheckpoint();
    const float duration = self->_views.oneCellAppearDuration * static_cast<float>(count);
    std::vector<Task<>> batch;
    batch.push_back(self->AnimateProgressBar(
        self->GetProgressValue(record->CurrentCheckpoint(), record->CurrentStreak()), duration));
    batch.push_back(self->AnimateCellDisappearing(count));
    auto info = self->_views.currentCheckpointInfo;
    if (info) batch.push_back(info->UpdateProgress(record->CurrentStreak(), duration));
    co_await Engine::Tasks::WhenAll(std::move(batch));
    // Without kept checkpoints the count ends on the checkpoint the player is back at.
    if (info) info->UpdateCheckpoint(record->CurrentCheckpoint(), record->CurrentStreak());
    if (self->_views.token) self->_views.token->SetPosition(self->TokenTarget());
    self->PlaySound(self->_views.landingSound, token);
}

// Adds steps one by one and lets the token jump to each. The waits take no cancellation token, so
// a batch that has begun runs to its end. With a count of 0 and checkpoint set, only the
// checkpoint step is added.
Task<> WinstreakMainScreen::AnimateCellAppearing(int cellCount, bool checkpoint) {
    auto self = SharedFromThis<WinstreakMainScreen>();
    for (int i = 0; i < cellCount; ++i) {
        self->PlaySound(self->_views.moveUpSound, {});
        self->CreateCell(true);
        co_await Engine::Tasks::NextFrame();
        // The jump aims at _lastCell, which CreateCell has just changed, so the step has to be
        // made first.
        self->JumpUpToken();
        co_await Engine::Tasks::Delay(self->_views.oneCellAppearDuration);
    }
    if (!checkpoint) co_return;
    self->PlaySound(self->_views.moveUpSound, {});
    self->CreateCellCheckpoint(true);
    co_await Engine::Tasks::NextFrame();
    self->JumpUpToken();
}

Task<> WinstreakMainScreen::AnimateCellDisappearing(int cellCount) {
    auto self = SharedFromThis<WinstreakMainScreen>();
    // Stops when the stack is empty, so a count larger than the number of steps does no harm to
    // the lists.
    for (int i = 0; i < cellCount && !self->_cellInstances.empty(); ++i) {
        auto cell = self->_cellInstances.back();
        self->_cellInstances.pop_back();
        self->_cellTop -= self->_cellHeights.back();
        self->_cellHeights.pop_back();
        self->_cellCheckpoint.pop_back();
        // The step leaves the stack before its animation plays, so the token already aims at the
        // one below, or at the start when none is left.
        self->_lastCell = self->_cellInstances.empty() ? nullptr : self->_cellInstances.back();
        if (auto animator = cell->GetComponentInChildren<Engine::Animation::Animator>())
            animator->SetTrigger(CellDestroyTrigger());
        // Not awaited: the token falls while the step is breaking.
        self->JumpDownToken().Forget();
        co_await Engine::Tasks::Delay(self->_views.cellDestroyAnimationDuration);
        // ClearShowing may have destroyed the step during the delay.
        if (Engine::Scene::IsAlive(cell)) Engine::Scene::Destroy(cell);
        co_await Engine::Tasks::Delay(self->_views.oneCellAppearDuration);
    }
}

// Starts the token's move to the place TokenTarget gives at this moment; later changes to the
// stack do not redirect it. The token must not be null, which both callers check.
std::shared_ptr<Engine::Tween::Tween> WinstreakMainScreen::MoveToken(float duration) {
    auto token = _views.token;
    // The ladder scrolls while the token jumps: the move is kept in the token's parent space.
    auto parent = token->Parent();
    const Vec3 target = parent ? parent->InverseTransformPoint(TokenTarget()) : TokenTarget();
    const std::weak_ptr<RectTransform> weak = token;
    auto tween = Engine::Tween::Tweens::To(
        [weak] {
            auto held = weak.lock();
            return held ? held->LocalPosition() : Vec3();
        },
        [weak](Vec3 value) {
            if (auto held = weak.lock(); held && Engine::Scene::IsAlive(held)) held->SetLocalPosition(value);
        },
        target, duration);
    tween->SetEase(_views.jumpAmplitude);
    // Marks the tween with the token, which is how Kill finds it when another jump begins.
    tween->SetTarget(token.get());
    return tween;
}

void WinstreakMainScreen::JumpUpToken() {
    auto token = _views.token;
    if (!token) return;
    if (_views.tokenAnimator) _views.tokenAnimator->SetTrigger(TokenJumpTrigger());
    // A new jump takes over from the one in flight, so the token ends on the newest step.
    Engine::Tween::Tweens::Kill(token.get());
    MoveToken(_views.jumpMoveDuration);
}

// The token hangs for jumpMoveDuration, then falls. The target is read only after that delay, so
// it is the top step at that time.
Task<> WinstreakMainScreen::JumpDownToken() {
    auto self = SharedFromThis<WinstreakMainScreen>();
    auto token = self->_views.token;
    if (!token) co_return;
    if (self->_views.tokenAnimator) self->_views.tokenAnimator->SetTrigger(TokenJumpTrigger());
    co_await Engine::Tasks::Delay(self->_views.jumpMoveDuration);
    // OnDestroyed empties _views, and MoveToken would then dereference a null token.
    if (!Engine::Scene::IsAlive(self)) co_return;
    Engine::Tween::Tweens::Kill(token.get());
    auto tween = self->MoveToken(self->_views.jumpFallDuration);
    co_await tween->AwaitCompletion();
    // Waits out the rest of the jump animation: 1.0 in total, less 0.3 before the fall and 0.5
    // falling, leaves 0.2. A rest of zero or less adds no wait.
    const float rest =
        self->_views.jumpAnimationDuration - self->_views.jumpMoveDuration - self->_views.jumpFallDuration;
    if (rest > 0.f) co_await Engine::Tasks::Delay(rest);
}

}  // namespace Game::Winstreak
