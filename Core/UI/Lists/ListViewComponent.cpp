/*
 * Runs an element's drawing under a token that ends with the element or at the caller's request.
 * Each initialization links the lifetime source to the caller's token, and destruction cancels
 * both before the derived class's OnDestroyed runs.
 */
#include "Core/UI/Lists/ListViewComponent.h"

#include <vector>

namespace Core::UI {

using Engine::Tasks::CancellationToken;
using Engine::Tasks::CancellationTokenSource;

ListViewComponent<void>::~ListViewComponent() {
    if (_cancellation) _cancellation->Dispose();
    _lifetime->Dispose();
}

Core::Common::AssetKey ListViewComponent<void>::AssetKey() const {
    if (!_assetKey.IsMissing()) return _assetKey;
    return Core::Common::AssetKey(static_cast<const Core::Common::AssetReferenceBase&>(_reference));
}

Engine::Tasks::Task<> ListViewComponent<void>::Initialize(std::any, CancellationToken token) {
    // The coroutine frame holds this reference, so the element stays allocated across the await.
    auto self = SharedFromThis<ListViewComponent<void>>();
    // An earlier initialization's source is replaced, not cancelled: it ends with its own tokens.
    self->_cancellation = CancellationTokenSource::CreateLinkedTokenSource(self->_lifetime->Token(), token);
    const auto linked = self->_cancellation->Token();
    co_await self->OnInitialize(linked);
}

void ListViewComponent<void>::FixReference() {
    _reference = {};
    OnValidated();
}

void ListViewComponent<void>::OnDestroy() {
    // The lifetime source is cancelled but kept, so an Initialize after this still finds a token
    // to link to.
    _lifetime->Cancel();
    if (_cancellation) {
        _cancellation->Cancel();
        _cancellation->Dispose();
        _cancellation.reset();
    }
    OnDestroyed();
}

}  // namespace Core::UI
