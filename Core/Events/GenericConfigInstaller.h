#pragma once

#include <utility>
#include <vector>

#include "Core/Events/ConfigData.h"
#include "Core/Events/IDynamicInstaller.h"

namespace Core::Events {

// Binds configuration assets: each behind its own class, and behind those interfaces of its
// class whose simple names the entry lists; every binding yields the one asset instance.
// `asSingle` is kept from the data; this container binds an existing instance as one object
// either way.
class GenericConfigInstaller : public IDynamicInstaller {
public:
    GenericConfigInstaller() = default;
    GenericConfigInstaller(bool asSingle, std::vector<ConfigData> configs)
        : _asSingle(asSingle), _configs(std::move(configs)) {}

    bool AsSingle() const { return _asSingle; }
    void SetAsSingle(bool asSingle) { _asSingle = asSingle; }
    const std::vector<ConfigData>& Configs() const { return _configs; }
    void SetConfigs(std::vector<ConfigData> configs) { _configs = std::move(configs); }

    // Throws std::invalid_argument for an entry without asset.
    void InstallBindings(Engine::Container::Container& container) override;

private:
    bool _asSingle = false;
    std::vector<ConfigData> _configs;
};

}  // namespace Core::Events
