#include "Core/Setup/PendingSetups.h"

#include "Core/Interface/Setup/SetupID.h"
#include "Engine/Tasks/Awaitables.h"

namespace Core::Setup {

using Core::Interface::Setup::SetupAttribute;
using Core::Interface::Setup::SetupID;

Engine::Tasks::Task<bool> PendingSetup::Setup() {
    co_await Engine::Tasks::NextFrame();
    co_return true;
}

SetupAttribute PendingManifestSetup::SetupDeclaration() {
    return {{SetupID::Manifest}, {SetupID::Profile, SetupID::GDPR}};
}

}  // namespace Core::Setup
