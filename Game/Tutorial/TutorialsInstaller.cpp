/*
 * Adds one instance binding of TutorialsConfig per non-null config, in list order; an empty list
 * binds nothing.
 */
#include "Game/Tutorial/TutorialsInstaller.h"

#include "Engine/Container/Container.h"
#include "Game/Tutorial/TutorialsConfig.h"

namespace Game::Tutorial {

void TutorialsInstaller::InstallBindings(Engine::Container::Container& container) {
    for (const auto& config : _configs) {
        if (config) container.Bind<TutorialsConfig>().FromInstance(config);
    }
}

}  // namespace Game::Tutorial
