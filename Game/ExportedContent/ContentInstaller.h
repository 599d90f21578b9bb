#pragma once

#include "Engine/Container/Installer.h"

namespace Game::ExportedContent {

// The services both content kinds share: the content factory, and the data-folder bundle
// cache that the cache journal's bundle entries act on.
class ContentInstaller : public Engine::Container::Installer {
public:
    void InstallBindings(Engine::Container::Container& container) override;
};

}  // namespace Game::ExportedContent
