/*
 * Binds the hint manager eagerly and, in a separate static step, HintAdmin under both the cheat
 * contract and its own type.
 */
#include "Game/Hint/HintInstaller.h"

#include "Core/Admin/ICheatProvider.h"
#include "Engine/Container/Container.h"
#include "Game/Hint/HintAdmin.h"
#include "Game/Hint/HintManager.h"

namespace Game::Hint {

void HintInstaller::InstallBindings(Engine::Container::Container& container) {
    container.Bind<HintManager>().To<HintManager>().AsSingle().NonLazy();
}

void HintInstaller::BindCheats(Engine::Container::Container& container) {
    container.Bind<Core::Admin::ICheatProvider, HintAdmin>().To<HintAdmin>().AsSingle();
}

}  // namespace Game::Hint
