/*
 * Applies each state through Play, which both the immediate and the awaited path share, so the
 * recorded state, the animator and the visual change together.
 */
#include "Game/JourneyMeta/View/HidedTrackView.h"

#include "Engine/Scene/GameObject.h"
#include "Engine/Tasks/Awaitables.h"

namespace Game::JourneyMeta::View {

void HidedTrackView::Initialize(bool even, Engine::Scene::Vec3 position) {
    Place(even, position);
    SetState(TrackViewState::Active);
}

void HidedTrackView::Play(TrackViewState state) {
    _state = state;
    _player.Play(ToString(state));
    // Every state except Hide shows the visual again; the owner object itself is not switched.
    if (auto visual = _visual.lock(); Engine::Scene::IsAlive(visual))
        visual->SetActive(state != TrackViewState::Hide);
}

void HidedTrackView::SetState(TrackViewState state) {
    Play(state);
}

Engine::Tasks::Task<> HidedTrackView::SwitchState(TrackViewState state,
                                                  Engine::Tasks::CancellationToken token) {
    if (token.IsCancellationRequested()) co_return;
    auto self = SharedFromThis<HidedTrackView>();
    self->Play(state);
    // Active is the one state with a wait; the others complete at once.
    if (state == TrackViewState::Active) co_await Engine::Tasks::Delay(self->_hideDuration, token);
}

}  // namespace Game::JourneyMeta::View
