#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Core/Interface/Localization/ILocalizable.h"
#include "Core/Interface/Localization/ILocalizationProvider.h"
#include "Core/Interface/Localization/Locale.h"
#include "Core/Interface/Localization/LocalizationParameter.h"
#include "Engine/Tasks/Task.h"

namespace Core::Interface::Localization {

// The localization service: one key table for the current locale, merged from the
// registered providers. Main thread only.
class ILocalizationManager {
public:
    virtual ~ILocalizationManager() = default;

    virtual Core::Interface::Localization::Locale Locale() const = 0;

    // Localizables are localized again whenever a table arrives; each is held once.
    virtual void AddLocalizable(std::shared_ptr<ILocalizable> localizable) = 0;
    virtual void RemoveLocalizable(const std::shared_ptr<ILocalizable>& localizable) = 0;

    // The text of `key` with its placeholders filled. "key:A;B" takes "A" and "B" as the
    // parameters instead of the given ones. A missing key gives the input back.
    virtual std::string Localize(const std::string& key,
                                 const std::vector<LocalizationParameter>& parameters = {}) = 0;

    // Loads and merges the provider's table once.
    virtual Engine::Tasks::Task<> Register(std::shared_ptr<ILocalizationProvider> provider) = 0;
    // Every registered provider with this id.
    virtual void Unregister(const std::string& id) = 0;
    // Removes the provider and gives back its keys.
    virtual void Unregister(const std::shared_ptr<ILocalizationProvider>& provider) = 0;
};

}  // namespace Core::Interface::Localization
