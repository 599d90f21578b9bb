#include "Game/Hint/HintInstaller.h"

#include "Core/Admin/ICheatProvider.h"
#include "Core/Common/Device/Constants.h"
#include "Engine/Container/Container.h"
#include "Game/Hint/HintAdmin.h"
#include "Game/Hint/HintManager.h"

namespace Game::Hint {

void HintInstaller::InstallBindings(Engine::Container::Container& container) {
    container.Bind<HintManager>().To<HintManager>().AsSingle().NonLazy();
    if (Core::Common::Constants::Admin())
        container.Bind<Core::Admin::ICheatProvider, HintAdmin>().To<HintAdmin>().AsSingle();
}

}  // namespace Game::Hint
