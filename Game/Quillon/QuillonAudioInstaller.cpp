/*
 * Binds the audio manager, the haptic manager and the fly animator as one instance each, non-lazy
 * so that none of them waits for a first request.
 */
#include "Game/Quillon/QuillonAudioInstaller.h"

#include "Engine/Container/Container.h"
#include "Game/Quillon/QuillonAudioManager.h"
#include "Game/Quillon/QuillonFlyAnimator.h"
#include "Game/Quillon/QuillonHapticManager.h"

namespace Game::Quillon {

void QuillonAudioInstaller::InstallBindings(Engine::Container::Container& container) {
    container.Bind<QuillonAudioManager>().AsSingle().NonLazy();
    container.Bind<QuillonHapticManager>().AsSingle().NonLazy();
    container.Bind<QuillonFlyAnimator>().AsSingle().NonLazy();
}

}  // namespace Game::Quillon
