/*
 * Registers the feedback services as single instances created eagerly, so they exist even if
 * nothing asks for them.
 */
#include "Game/Quillon/View/Feedback/QuillonAudioInstaller.h"

#include "Engine/Container/Container.h"
#include "Game/Quillon/View/Feedback/QuillonAudioManager.h"
#include "Game/Quillon/View/Feedback/QuillonHapticManager.h"
#include "Game/Quillon/View/Fly/QuillonFlyAnimator.h"

namespace Game::Quillon {

void QuillonAudioInstaller::InstallBindings(Engine::Container::Container& container) {
    // The piece's steps sound through it.
    container.Bind<QuillonAudioManager, IPlayerMoveSound>().To<QuillonAudioManager>().AsSingle().NonLazy();
    container.Bind<QuillonHapticManager>().AsSingle().NonLazy();
    // Both contracts share one binding, so asking for IGoalFlight gives the same object as asking
    // for QuillonFlyAnimator.
    container.Bind<QuillonFlyAnimator, IGoalFlight>().To<QuillonFlyAnimator>().AsSingle().NonLazy();
}

}  // namespace Game::Quillon
