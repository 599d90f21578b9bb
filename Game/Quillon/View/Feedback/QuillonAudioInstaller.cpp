#include "Game/Quillon/View/Feedback/QuillonAudioInstaller.h"

#include "Engine/Container/Container.h"
#include "Game/Quillon/View/Feedback/QuillonAudioManager.h"
#include "Game/Quillon/View/Feedback/QuillonHapticManager.h"
#include "Game/Quillon/View/Fly/QuillonFlyAnimator.h"

namespace Game::Quillon {

void QuillonAudioInstaller::InstallBindings(Engine::Container::Container& container) {
    container.Bind<QuillonAudioManager>().AsSingle().NonLazy();
    container.Bind<QuillonHapticManager>().AsSingle().NonLazy();
    container.Bind<QuillonFlyAnimator, IGoalFlight>().To<QuillonFlyAnimator>().AsSingle().NonLazy();
}

}  // namespace Game::Quillon
