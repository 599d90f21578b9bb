/*
 * Binds each configured asset under its own class, then under the requested interfaces that it
 * declares.
 */
#include "Core/Events/GenericConfigInstaller.h"

#include <algorithm>
#include <stdexcept>
#include <typeinfo>

#include <fmt/format.h>

#include "Engine/Container/Container.h"

namespace Core::Events {

void GenericConfigInstaller::InstallBindings(Engine::Container::Container& container) {
    for (std::size_t i = 0; i < _configs.size(); ++i) {
        const ConfigData& data = _configs[i];
        const auto& config = data.Config();
        // Entries before the missing one are bound already when this throws.
        if (!config)
            throw std::invalid_argument(fmt::format("GenericConfigInstaller: config {} is missing", i));
        // The reference lets typeid see the dynamic type.
        IDeclaresInterfaces& object = *config;
        // The asset's own (most derived) class.
        container.BindInstance(typeid(object), std::shared_ptr<void>(config, dynamic_cast<void*>(&object)));

        const auto& wanted = data.Interfaces();
        if (wanted.empty()) continue;
        for (auto& declared : object.DeclaredInterfaces()) {
            if (std::find(wanted.begin(), wanted.end(), declared.simpleName) == wanted.end()) continue;
            // The cast supplies the interface's own address, which can differ from the asset's;
            // the pointer still shares ownership of the asset.
            container.BindInstance(*declared.type, std::shared_ptr<void>(config, declared.cast(object)));
        }
    }
}

}  // namespace Core::Events
