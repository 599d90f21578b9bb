/*
 * Keeps the piece's start effect and speed-up object in step with its model, and plays the stop
 * and teleport looks on request. SetModel drops the old subscriptions, connects the new ones and
 * then applies the current state; UnsetModel undoes the binding and also runs on destruction.
 */
#include "Game/Quillon/View/Mechanics/PlayerMechanicView.h"

#include "Engine/Tasks/CancellationToken.h"
#include "Game/Quillon/View/Feedback/QuillonAudioMediator.h"
#include "Game/Quillon/View/Mechanics/MoverLook.h"

namespace Game::Quillon {

void PlayerMechanicView::SetModel(std::shared_ptr<PlayerMechanic> model) {
    UnsetModel();
    _model = std::move(model);
    if (!_model) return;
    _spedUp = _model->UpdateSpedUpState().Connect([this](bool on) {
        if (auto object = _speedUpObject.lock()) object->SetActive(on);
    });
    _start = _model->OnGameStartEvent().Connect([this] {
        if (auto object = _startEffect.lock()) object->SetActive(false);
    });
    // The signals report only later changes, so the state the model already has is applied here by
    // hand.
    if (auto object = _startEffect.lock()) object->SetActive(!_model->Initialized());
    if (auto object = _speedUpObject.lock()) object->SetActive(_model->IsSpeedUpActive());
}

void PlayerMechanicView::UnsetModel() {
    if (!_model) return;
    // The handlers capture this view, so they are cut before the model is released; it may live on
    // with other owners.
    _spedUp.Disconnect();
    _start.Disconnect();
    _model.reset();
}

void PlayerMechanicView::PlayStopAnimation() {
    // A live audio manager gets the sound as it is; the mediator is used only for a reference with
    // a non-empty Guid.
    if (auto audio = _audio.lock())
        audio->PlaySound(_stopSound, Engine::Tasks::CancellationToken());
    else if (_stopSound.Guid() && !_stopSound.Guid()->empty())
        QuillonAudioMediator::PlaySound(_stopSound);
    if (auto animator = _playerAnimator.lock()) animator->Play(StopState);
}

void PlayerMechanicView::PlayTeleportAnimation(Engine::Scene::Vec3 worldPosition) {
    if (auto animator = _playerAnimator.lock()) animator->Play(TeleportState);
    MoverLook::SpawnTeleportEffect(_teleportEffect, *this, worldPosition);
}

}  // namespace Game::Quillon
