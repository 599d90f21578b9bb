#include "Core/Common/Assets/HandlerContainer.h"

#include <utility>

#include "Engine/Assets/AssetSystem.h"

namespace Core::Common {

HandlerContainer::~HandlerContainer() {
    // An object destroyed before it ever woke gets no OnDestroy; its load still ends here.
    ReleaseHeld();
}

void HandlerContainer::Initialize(Engine::Assets::AssetHandle handle) {
    ReleaseHeld();
    // IsDestroyed: destruction was requested and OnDestroy has not run yet.
    if (_destroyed || IsDestroyed()) {
        if (handle.IsValid()) Engine::Assets::AssetSystem::Instance().Release(handle);
        return;
    }
    _handle = std::move(handle);
}

void HandlerContainer::OnDestroy() {
    ReleaseHeld();
    _destroyed = true;
}

void HandlerContainer::ReleaseHeld() {
    if (_handle.IsValid()) Engine::Assets::AssetSystem::Instance().Release(_handle);
}

}  // namespace Core::Common
