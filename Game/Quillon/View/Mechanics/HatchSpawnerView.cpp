/*
 * Follows a spawner's activation signal and turns each activation into a sound and a flip of the
 * animator's open flag.
 */
#include "Game/Quillon/View/Mechanics/HatchSpawnerView.h"

#include "Engine/Tasks/CancellationToken.h"
#include "Game/Quillon/View/Feedback/QuillonAudioMediator.h"

namespace Game::Quillon {

void HatchSpawnerView::SetModel(std::shared_ptr<HatchSpawner> model) {
    // The old connection is cut first, so a replaced spawner can no longer toggle this view.
    UnsetModel();
    _model = std::move(model);
    if (_model) _activated = _model->OnActivated().Connect([this] { Activate(); });
}

void HatchSpawnerView::UnsetModel() {
    if (!_model) return;
    _activated.Disconnect();
    _model.reset();
}

void HatchSpawnerView::Activate() {
    if (auto audio = _audio.lock())
        audio->PlaySound(_activationSound, Engine::Tasks::CancellationToken());
    else if (_activationSound.Guid() && !_activationSound.Guid()->empty())
        QuillonAudioMediator::PlaySound(_activationSound);
    // The flag flips even when no animator is there to show it.
    _isOpen = !_isOpen;
    if (auto animator = _animator.lock()) animator->SetBool(OpenParameter, _isOpen);
}

}  // namespace Game::Quillon
