#pragma once

#include "Engine/Container/Installer.h"

namespace Game::Tutorial::UI {

// The tutorials' presentation: the display manager and the tutorial notice controller, each
// one instance, and the templates of the tutorial notice and window. Installed in every scene
// container whose tutorials show notices or windows or hide screen elements, beside the
// tutorial framework's installer.
class TutorialUIInstaller : public Engine::Container::Installer {
public:
    void InstallBindings(Engine::Container::Container& container) override;
};

}  // namespace Game::Tutorial::UI
