/*
 * Builds the strip of cells and tracks for the home map and moves it by one cell when progress is
 * shown. GenerateBoard fills the field root and remembers the current and previous cell with their
 * tracks; ScrollToNextCell and ActivateNextCell then work on those remembered pieces, in that
 * order. The root follows a HUD anchor while the field below it carries the scroll, and the
 * clipping is renewed in every late update.
 */
#include "Game/JourneyMeta/View/BoardView.h"

#include <fmt/format.h>

#include <exception>
#include <utility>

#include "Core/Events/HandlerTable.h"
#include "Core/Interface/Advert/AdvertEvent.h"
#include "Core/UI/Layout/AnchorManager.h"
#include "Engine/Container/Container.h"
#include "Engine/Container/Injector.h"
#include "Engine/Log/Log.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tween/Ease.h"
#include "Engine/Tween/Sequence.h"
#include "Engine/Tween/TweenShortcuts.h"
#include "Engine/Tween/Tweens.h"
#include "Game/Interface/GameFlow/CameraId.h"
#include "Game/Interface/Progression/IProgressionManager.h"
#include "Game/JourneyMeta/View/BoardClip.h"
#include "Game/JourneyMeta/View/BoardTrackBase.h"
#include "Game/JourneyMeta/View/CellView.h"
#include "Game/JourneyMeta/View/TemplateInstantiator.h"
#include "Game/JourneyMeta/View/ViewConfig.h"

namespace Game::JourneyMeta::View {

using Engine::Scene::GameObject;
using Engine::Scene::Vec3;
using Engine::Tasks::CancellationToken;
using Engine::Tasks::Task;
using Game::Interface::GameFlow::CameraId;

void BoardView::Inject(Engine::Container::Injector& injector) {
    _progressionManager = injector.TryGet<Game::Interface::Progression::IProgressionManager>();
    // The config is the one dependency used without a null check later; the cameras and the
    // progression manager may be absent.
    _viewConfig = injector.Get<ViewConfig>();
    _camera = injector.TryGet<Engine::Render::Camera>(CameraId::GAMEPLAY);
    _cameraUI = injector.TryGet<Engine::Render::Camera>(CameraId::UI);
    // Held weakly, so the board does not keep its container alive.
    _instantiator = injector.Source().weak_from_this();
}

void BoardView::DeclareHandlers(Core::Events::HandlerTable<BoardView>& table) {
    table.On(Core::Interface::Advert::AdvertEvent::DISPLAY, &BoardView::OnBannerShow, 0, "AdvertType");
}

std::shared_ptr<Engine::Scene::Transform> BoardView::Root() const {
    auto root = _root.lock();
    return root ? root : GetTransform();
}

// Falls back to Root, which itself falls back to this object's transform, so a template without
// these nodes still gets a place for its cells.
std::shared_ptr<Engine::Scene::Transform> BoardView::FieldRoot() const {
    auto field = _fieldRoot.lock();
    return field ? field : Root();
}

CellViewType BoardView::KindOf(int level) {
    auto info = _progressionManager ? _progressionManager->GetProgressionLevel(level) : nullptr;
    CellViewType type = CellViewType::Normal;
    // The order of the conditions matters: the flag is set only after a conversion has failed, so
    // valid levels do not use up the single warning.
    if (info && !TryToCellViewType(info->GetDifficulty(), type) && !std::exchange(_difficultyLogged, true))
        Engine::Log::Warning(fmt::format("[Journey] level {} has difficulty {}, outside 0-3; drawn as Normal",
                                         level, static_cast<int>(info->GetDifficulty())));
    return type;
}

// With current 5, ten cells to build and hasNew set, this makes levels 4 to 14, eleven in all.
// Since the loop then starts at current - 1, hasNew needs a current of at least 1. Old pieces are
// not removed here; DestroyPreviousBoard does that.
Task<> BoardView::GenerateBoard(int current, bool hasNew) {
    auto self = SharedFromThis<BoardView>();
    auto field = self->FieldRoot();
    // Undoes the drop of an earlier scroll, which leaves the field one CellHeight lower.
    field->SetLocalPosition({0.f, 1.f, Z_OFFSET});
    self->_activeCellView.reset();
    self->_previousCellView.reset();
    self->_activeTrackView.reset();
    self->_previousTrackView.reset();
    const int to = current + self->_viewConfig->CellsToInstantiate();
    int level = hasNew ? current - 1 : current;
    for (int index = 0; level < to; ++level, ++index) {
        auto cell = self->InstantiateCellView(self->KindOf(level));
        // The loop header still advances both level and index, so a missing cell leaves an empty
        // slot, without a track, instead of pulling the later ones down.
        if (!cell) continue;
        const Vec3 position = self->GetCellPosition(index, level);
        cell->Initialize(level);
        cell->GetTransform()->SetLocalPosition(position);
        auto track = self->InstantiateTrackView(index, level % 2 == 0, position);
        if (level == current) {
            self->_activeCellView = cell;
            self->_activeTrackView = track;
        }
        if (hasNew && level == current - 1) {
            self->_previousCellView = cell;
            self->_previousTrackView = track;
        }
    }
    // While a walk is pending the token still stands on the previous level, so that cell gets the
    // glow.
    auto underToken = hasNew ? self->_previousCellView : self->_activeCellView;
    if (underToken) {
        underToken->SetActiveState();
        underToken->PlayAnimState(CellViewAnimState::Glow, {}).Forget();
    }
    co_return;
}

std::shared_ptr<CellView> BoardView::InstantiateCellView(CellViewType type) {
    const auto cells = _viewConfig->CellLookup();
    const auto found = cells.find(type);
    if (found == cells.end()) return nullptr;
    // The container locked here stays alive until the whole call ends, so the raw pointer is valid
    // throughout it.
    auto object = InstantiateTemplate(_instantiator.lock().get(), found->second.Template,
                                      FieldRoot()->GetGameObject(), "Cells");
    return object ? object->GetComponent<CellView>() : nullptr;
}

std::shared_ptr<BoardTrackBase> BoardView::InstantiateTrackView(int index, bool even, Vec3 position) {
    // Index 0 is the piece under the token and has its own template; the others start from the
    // inactive one.
    const bool lowest = index == 0;
    auto object = InstantiateTemplate(
        _instantiator.lock().get(),
        lowest ? _viewConfig->HidedTrackTemplate : _viewConfig->TrackInactiveTemplate,
        FieldRoot()->GetGameObject(), lowest ? "HidedTrackTemplate" : "TrackInactiveTemplate");
    auto track = object ? object->GetComponent<BoardTrackBase>() : nullptr;
    if (track) track->Initialize(even, position);
    return track;
}

// The index sets the height and the level sets the side, so a level keeps its side wherever the
// board starts. With CellHeight 2 and CellOffset 0.5, level 7 at index 3 lies at plus CellWidth
// and height 6.5.
Vec3 BoardView::GetCellPosition(int index, int level) const {
    if (index == 0) return {0.f, 0.f, Z_OFFSET};
    const float x = level % 2 == 0 ? -_viewConfig->CellWidth : _viewConfig->CellWidth;
    return {x, _viewConfig->CellHeight * static_cast<float>(index) + _viewConfig->CellOffset, Z_OFFSET};
}

// Hides the previous cell, then slides the field down while the active cell moves to the centre
// line. Returns early, without error, if either cell is missing or destroyed.
Task<> BoardView::ScrollToNextCell(CancellationToken token) {
    if (token.IsCancellationRequested()) co_return;
    // The coroutine holds the view and local copies of its pieces, so they outlast the awaits even
    // if the fields are reset meanwhile.
    auto self = SharedFromThis<BoardView>();
    auto active = self->_activeCellView;
    auto previous = self->_previousCellView;
    if (!Engine::Scene::IsAlive(active) || !Engine::Scene::IsAlive(previous)) co_return;
    const float duration = self->_viewConfig->ScrollAnimDuration;
    auto field = self->FieldRoot();
    // With CellHeight 2 and CellOffset 0.5 the field goes from 1 to -1 and the cell at index 1
    // from 2.5 to 2. Together that is height 1, where the previous cell stood.
    const Vec3 fieldEnd = field->LocalPosition() - Vec3{0.f, self->_viewConfig->CellHeight, 0.f};
    const Vec3 cellStart = active->GetTransform()->LocalPosition();
    const Vec3 cellEnd{0.f, cellStart.y - self->_viewConfig->CellOffset, cellStart.z};

    co_await previous->PlayAnimState(CellViewAnimState::Hide, token);
    if (auto track = self->_previousTrackView; Engine::Scene::IsAlive(track))
        co_await track->SwitchState(TrackViewState::Inactive, token);
    // Checked again after the awaits, so no tween is started for a walk already cancelled.
    if (token.IsCancellationRequested()) co_return;

    using Engine::Tween::Ease;
    using Engine::Tween::TweenShortcuts;
    auto sequence = Engine::Tween::Tweens::NewSequence();
    sequence->Insert(
        0.f, TweenShortcuts::LocalMove(active->GetTransform(), cellEnd, duration)->SetEase(Ease::InOutSine));
    auto activeTrack = self->_activeTrackView;
    if (Engine::Scene::IsAlive(activeTrack))
        sequence->Insert(0.f, TweenShortcuts::LocalMove(activeTrack->GetTransform(), cellEnd, duration)
                                  ->SetEase(Ease::InOutSine));
    sequence->Insert(0.f, TweenShortcuts::LocalMove(field, fieldEnd, duration)->SetEase(Ease::InOutSine));
    // The track's activation runs while the sequence plays; a cancellation kills the sequence.
    std::exception_ptr failure;
    // Catches every exception, not just cancellation, because a running sequence would go on
    // moving the pieces after this method had failed. It is rethrown once the sequence is dead, so
    // the caller still sees it.
    try {
        if (Engine::Scene::IsAlive(activeTrack))
            co_await activeTrack->SwitchState(TrackViewState::Active, token);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        sequence->Kill();
        std::rethrow_exception(failure);
    }
    // The track's switch can finish before the movement, so the method also waits for the
    // sequence; only then is the new cell in place.
    co_await sequence->AwaitCompletion(token);
}

// Meant for after the scroll: the cell is marked active first, and its animation then runs to its
// end or to cancellation.
Task<> BoardView::ActivateNextCell(CancellationToken token) {
    auto self = SharedFromThis<BoardView>();
    auto active = self->_activeCellView;
    if (!Engine::Scene::IsAlive(active)) co_return;
    active->SetActiveState();
    co_await active->PlayAnimState(CellViewAnimState::Activate, token);
}

void BoardView::AdaptAnchors() {
    std::shared_ptr<Engine::Scene::Transform> anchor;
    if (!Core::UI::AnchorManager::TryGetAnchor(StartMapAnchor, anchor) || !anchor) return;
    if (!_camera || !_cameraUI) return;
    // The two cameras show different world heights, so the anchor's position is scaled by their
    // ratio: sizes 10 and 5 turn height 3 into 6. Only the root moves, so a field root of its own
    // keeps its scroll offset.
    const float scale = _camera->OrthographicSize() / _cameraUI->OrthographicSize();
    Root()->SetPosition(anchor->Position() * scale);
}

// The edges are computed anew each time because scrolling moves the pieces and layout can move the
// anchors.
void BoardView::LateUpdate() {
    BoardClip::Apply(*FieldRoot()->GetGameObject(), BoardClip::Edges(_camera));
}

void BoardView::OnBannerShow(Core::Interface::Advert::AdvertType type) {
    // A banner can shift the HUD's anchors, so the map is aligned again; other advert types leave
    // it alone.
    if (type == Core::Interface::Advert::AdvertType::Banner) AdaptAnchors();
}

// Removes only the field root's children. Whatever hangs directly on a separate Root, as the token
// does, survives the rebuild.
void BoardView::DestroyPreviousBoard() {
    for (auto& child : FieldRoot()->GetGameObject()->Children()) Engine::Scene::Destroy(child);
}

}  // namespace Game::JourneyMeta::View
