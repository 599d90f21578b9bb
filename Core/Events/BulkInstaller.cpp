#include "Core/Events/BulkInstaller.h"

#include <stdexcept>

#include <fmt/format.h>

#include "Engine/Container/Container.h"

namespace Core::Events {

void BulkInstaller::InstallBindings(Engine::Container::Container& container) {
    // Asset data can nest an installer inside itself; that would recurse without end.
    if (_installing) throw std::logic_error("BulkInstaller is nested inside itself");
    _installing = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{_installing};

    for (std::size_t i = 0; i < _installers.size(); ++i) {
        auto installer = _installers[i];
        if (!installer) throw std::invalid_argument(fmt::format("BulkInstaller: installer {} is missing", i));
        installer->InstallBindings(container);
    }
    for (std::size_t i = 0; i < _settingsInstallers.size(); ++i) {
        auto installer = _settingsInstallers[i];
        if (!installer)
            throw std::invalid_argument(fmt::format("BulkInstaller: settings installer {} is missing", i));
        container.Inject(installer);
        installer->InstallBindings(container);
    }
}

}  // namespace Core::Events
