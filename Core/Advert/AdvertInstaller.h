#pragma once

#include <memory>

#include "Core/Advert/AdvertConfig.h"
#include "Engine/Container/Installer.h"

namespace Engine::Sdk {
class AdMediation;
}

namespace Core::Advert {

// Binds the ad journal, the advert manager (behind IAdvertManager) and the mediation
// start-up (behind IConsentProvider, through its set-up factory) over the given ad
// configuration. The mediation adapter is bound here unless the composition bound one.
class AdvertInstaller : public Engine::Container::Installer {
public:
    explicit AdvertInstaller(AdvertConfig config,
                             std::shared_ptr<Engine::Sdk::AdMediation> mediation = nullptr)
        : _config(std::make_shared<AdvertConfig>(std::move(config))), _mediation(std::move(mediation)) {}
    void InstallBindings(Engine::Container::Container& container) override;

private:
    std::shared_ptr<AdvertConfig> _config;
    std::shared_ptr<Engine::Sdk::AdMediation> _mediation;
};

}  // namespace Core::Advert
