#include "Core/Audio/AudioInstaller.h"

#include "Core/Audio/AudioManager.h"
#include "Core/Audio/AudioProfile.h"
#include "Core/Interface/Setup/SetupFactory.h"
#include "Engine/Container/Container.h"

namespace Core::Audio {

void AudioInstaller::InstallBindings(Engine::Container::Container& container) {
    // Before the profile loads: a stored record of an unregistered class is dropped.
    AudioProfile::Register();
    Core::Interface::Setup::SetupFactory<AudioManager>::Bind<Core::Interface::Audio::IAudioManager,
                                                             Core::Interface::Setup::ISetupable,
                                                             Core::Interface::GameState::IGameStateContainer>(
        container);
}

}  // namespace Core::Audio
