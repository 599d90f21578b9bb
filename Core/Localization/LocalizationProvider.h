#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Core/Interface/Localization/ILocalizationProvider.h"
#include "Core/Localization/LocalizationConfig.h"

namespace Core::Localization {

// The tables of one config, loaded as text assets of the asset catalog.
class LocalizationProvider final : public Core::Interface::Localization::ILocalizationProvider {
public:
    LocalizationProvider(std::string id, std::shared_ptr<const LocalizationConfig> config)
        : _id(std::move(id)), _config(std::move(config)) {}

    const std::string& ID() const override { return _id; }
    const std::shared_ptr<const LocalizationConfig>& Config() const { return _config; }

    // The locale's table (the config's first one when it has none for the locale); nothing
    // without a config or when no asset arrived. A config without entries or a failed load
    // fails the task. The asset is released as soon as its text is read.
    Engine::Tasks::Task<std::optional<std::string>> Load(
        Core::Interface::Localization::Locale locale) override;

private:
    std::string _id;
    std::shared_ptr<const LocalizationConfig> _config;
};

}  // namespace Core::Localization
