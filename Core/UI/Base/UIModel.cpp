/*
 * Wires the four phases to one token, so that cancelling its source ends whichever of them are
 * still pending.
 */
#include "Core/UI/Base/UIModel.h"

#include <array>

namespace Core::UI {

UIModel::UIModel(std::string viewAddress)
    : _cancellationSource(std::make_shared<Engine::Tasks::CancellationTokenSource>()),
      _viewAddress(std::move(viewAddress)),
      _token(_cancellationSource->Token()) {
    // The sources, not the model: the token's callback must not keep the model alive.
    _cancelPhases = _token.Register([phases = std::array{ShowInitiationSource, ShowCompletionSource,
                                                         HideInitiationSource, HideCompletionSource}] {
        for (auto& phase : phases) phase->TrySetCanceled();
    });
}

UIModel::~UIModel() {
    _cancelPhases.Dispose();
}

void UIModel::Destroy() {
    // Cancelling has to come first, because Dispose moves the source out. A repeated Destroy finds
    // no source and only reaches OnDispose again.
    if (auto source = _cancellationSource) source->Cancel();
    Dispose();
}

void UIModel::Dispose() {
    if (auto source = std::move(_cancellationSource)) source->Dispose();
    OnDispose();
}

}  // namespace Core::UI
