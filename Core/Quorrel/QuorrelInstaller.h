#pragma once

#include <functional>
#include <vector>

#include "Core/Common/Device/Constants.h"
#include "Core/Quorrel/IQuorrelLauncher.h"
#include "Engine/Container/Container.h"
#include "Engine/Container/Installer.h"

namespace Core::Quorrel {

// Binds the live-ops client as a single instance made by the set-up factory, at once,
// behind itself and its contracts (set-up, tick, manifest parameters), and every launcher the
// game names as a single instance made at once; BindCheats binds its cheats (QuorrelAdmin).
// `admin` is the client's server choice (the staging environment), not its cheats. The RequestService it
// talks through is bound in the root container.
//
//     QuorrelInstaller installer;
//     installer.AddLauncher<Game::Quorrel::QuorrelLauncher>();
//     container->Install(installer);
class QuorrelInstaller : public Engine::Container::Installer {
public:
    explicit QuorrelInstaller(bool admin = Core::Common::Constants::Admin()) : _admin(admin) {}

    template <class T>
    QuorrelInstaller& AddLauncher() {
        static_assert(std::is_base_of_v<IQuorrelLauncher, T>, "a launcher implements IQuorrelLauncher");
        _launchers.push_back([](Engine::Container::Container& container) {
            container.Bind<T, IQuorrelLauncher>().template To<T>().AsSingle().NonLazy();
        });
        return *this;
    }

    void InstallBindings(Engine::Container::Container& container) override;
    // The cheats, for admin builds.
    static void BindCheats(Engine::Container::Container& container);

private:
    bool _admin;
    std::vector<std::function<void(Engine::Container::Container&)>> _launchers;
};

}  // namespace Core::Quorrel
