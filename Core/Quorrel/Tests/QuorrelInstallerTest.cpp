/*
 * Builds the live-ops client through the application container. Install binds the profile, setup,
 * server configuration, client and remote configuration, then creates the root objects, and the
 * tests look up the contracts afterwards. One test runs a player build offline from a stored
 * manifest to its teardown; the other checks that an admin build exposes the cheats.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Core/Admin/ICheatProvider.h"
#include "Core/Interface/Quorrel/IManifestParameters.h"
#include "Core/Interface/Setup/ISetupManager.h"
#include "Core/Interface/Setup/SetupFactory.h"
#include "Core/Quorrel/QuorrelAdmin.h"
#include "Core/Quorrel/QuorrelInstaller.h"
#include "Core/Quorrel/ServerConfigInstaller.h"
#include "Core/RemoteConfig/RemoteConfigInstaller.h"
#include "Core/Setup/SetupInstaller.h"
#include "Engine/Tasks/CompletionSource.h"
#include "LiveOpsHarness.h"

using namespace LiveOps;
using Core::Interface::Setup::SetupID;
using Core::Quorrel::QuorrelManager;

namespace {

// Grants the ids the live-ops client waits for.
class ProfileAndConsent : public Core::Interface::Setup::ISetupable {
public:
    static Core::Interface::Setup::SetupAttribute SetupDeclaration() {
        return {{SetupID::Profile, SetupID::GDPR}, {}};
    }
    Engine::Tasks::Task<bool> Setup() override { return Engine::Tasks::FromResult(true); }
};

// Counts constructions in a static, because the container makes the object and the test never
// holds one.
class Launcher : public Core::Quorrel::IQuorrelLauncher {
public:
    Launcher() { ++made; }
    static inline int made = 0;
};

// The client as the application container builds it.
class InstallerTest : public LiveOpsTest {
protected:
    // The bindings come before ResolveRoots, which creates the objects that need them. Both
    // configured addresses lead to the loopback service.
    void Install(bool admin) {
        preferences = std::make_shared<Engine::Prefs::Preferences>(folder);
        config = std::make_shared<Core::Quorrel::ServerConfig>(
            std::vector<Core::Quorrel::URLConfig>{{"Quorrel", service.Url(), service.Url()}},
            std::vector<Core::Quorrel::DomainConfig>{}, preferences);
        root->Bind<Core::Interface::Profile::IProfileManager>().FromInstance(profile);
        root->Install<Core::Setup::SetupInstaller>();
        root->Install<Core::Quorrel::ServerConfigInstaller>(config);
        Core::Interface::Setup::SetupFactory<ProfileAndConsent>::Bind<>(*root);
        Core::Quorrel::QuorrelInstaller installer(admin);
        installer.AddLauncher<Launcher>();
        root->Install(installer);
        if (admin) Core::Quorrel::QuorrelInstaller::BindCheats(*root);
        root->Install<Core::RemoteConfig::RemoteConfigInstaller>();
        // The static count survives from one test to the next, so it is cleared right before the
        // objects are made.
        Launcher::made = 0;
        root->ResolveRoots();
        manager = root->Resolve<QuorrelManager>();
    }
};

}  // namespace

TEST_F(InstallerTest, TheClientIsMadeAtOnceBehindItsContractsAndGrantsTheManifest) {
    // With the network reported as unreachable, the values must come from the stored manifest.
    Engine::Device::Network::SetOverride(Engine::Device::Reachability::NotReachable);
    StoreManifest(R"({"parameters": {"Limit": 4}})");
    Install(false);
    EXPECT_EQ(Launcher::made, 1);
    EXPECT_EQ(root->Resolve<Core::Interface::Quorrel::IManifestParameters>().get(),
              static_cast<Core::Interface::Quorrel::IManifestParameters*>(manager.get()));
    EXPECT_EQ(root->TryResolve<Core::Admin::ICheatProvider>(), nullptr) << "cheats only in admin builds";

    auto setups = root->Resolve<Core::Interface::Setup::ISetupManager>();
    auto ready = setups->Setup({SetupID::Manifest}, nullptr);
    // No frame has been stepped yet, so both updates must have been sent by the time Setup
    // returns.
    EXPECT_EQ(recorder->seen, (std::vector<std::string>{Core::Events::ManifestEventSignal::UPDATE,
                                                        Core::RemoteConfig::RemoteConfigEvent::UPDATE}));
    loop.StepFrames(QuorrelManager::SetupFrames + 1);
    EXPECT_TRUE(ready.IsCompleted());
    EXPECT_TRUE(setups->IsReady(SetupID::Manifest));
    // The fallback 0 differs from the stored 4, so a manifest that never reached the remote
    // configuration would show here.
    EXPECT_EQ(root->Resolve<Core::Interface::RemoteConfig::IRemoteConfigRepository>()->Get("Limit", 0), 4);

    // The container's teardown ends the client's loop.
    root->Teardown();
    EXPECT_FALSE(manager->IsActive());
}

TEST_F(InstallerTest, AdminBuildsBindTheCheats) {
    Install(true);
    auto cheats = root->TryResolve<Core::Admin::ICheatProvider>();
    ASSERT_NE(cheats, nullptr);
    // The contract and the concrete class must resolve to one shared object. The cast makes the
    // addresses comparable, since a base part may lie at another address than the whole object.
    EXPECT_EQ(cheats.get(),
              static_cast<Core::Admin::ICheatProvider*>(root->Resolve<Core::Quorrel::QuorrelAdmin>().get()));
    EXPECT_EQ(cheats->Priority(), 2);
    EXPECT_EQ(cheats->Cheats().at(0).Header(), "Quorrel");
    EXPECT_TRUE(manager->IsAdmin());
}
