/*
 * Registers the reward record types and templates, then binds one RewardManager that is created
 * without waiting for a first request.
 */
#include "Core/Rewards/RewardInstaller.h"

#include "Core/Rewards/RewardManager.h"
#include "Core/Rewards/RewardTemplates.h"
#include "Core/Rewards/RewardTypes.h"
#include "Engine/Container/Container.h"

namespace Core::Rewards {

void RewardInstaller::InstallBindings(Engine::Container::Container& container) {
    RewardTypes::Register();
    RewardTemplates::Register();
    container.Bind<RewardManager>().AsSingle().NonLazy();
}

}  // namespace Core::Rewards
