#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Core/Interface/Localization/ILocalizationManager.h"
#include "Core/Interface/Setup/ISetupable.h"
#include "Core/Interface/Setup/SetupAttribute.h"
#include "Core/Interface/Setup/SetupID.h"
#include "Core/Localization/FontManager.h"
#include "Core/Localization/LocalizationConfig.h"
#include "Core/Localization/LocalizationTable.h"
#include "Engine/Container/IInjectable.h"
#include "Engine/Runtime/Signal.h"

namespace Engine::Prefs {
class Preferences;
}

namespace Core::Localization {

// The localization service (see ILocalizationManager). Its set-up loads the catalogue's
// providers at once, sets the locale's font fallbacks and the time unit texts, and
// localizes every localizable. Main thread only.
class LocalizationManager final : public Core::Interface::Localization::ILocalizationManager,
                                  public Core::Interface::Setup::ISetupable,
                                  public Engine::Container::IInjectable,
                                  public std::enable_shared_from_this<LocalizationManager> {
public:
    static Core::Interface::Setup::SetupAttribute SetupDeclaration() {
        return {{Core::Interface::Setup::SetupID::Localization}, {}};
    }

    // The locale that Language::Get gives.
    LocalizationManager();
    // A given locale; the choice is stored in `preferences` when it changes (the shared
    // preferences when null).
    explicit LocalizationManager(Core::Interface::Localization::Locale locale,
                                 std::shared_ptr<Engine::Prefs::Preferences> preferences = nullptr);

    // The font manager when one is bound (else the one set), the catalogue when bound.
    void Inject(Engine::Container::Injector& injector) override;
    void SetFontManager(std::shared_ptr<FontManager> fontManager) { _fontManager = std::move(fontManager); }
    void SetCatalog(std::shared_ptr<const LocalizationCatalog> catalog) { _catalog = std::move(catalog); }
    const std::shared_ptr<const LocalizationCatalog>& Catalog() const { return _catalog; }

    Core::Interface::Localization::Locale Locale() const override { return _locale; }
    void AddLocalizable(std::shared_ptr<Core::Interface::Localization::ILocalizable> localizable) override;
    void RemoveLocalizable(
        const std::shared_ptr<Core::Interface::Localization::ILocalizable>& localizable) override;
    std::string Localize(
        const std::string& key,
        const std::vector<Core::Interface::Localization::LocalizationParameter>& parameters = {}) override;
    Engine::Tasks::Task<> Register(
        std::shared_ptr<Core::Interface::Localization::ILocalizationProvider> provider) override;
    void Unregister(const std::string& id) override;
    void Unregister(
        const std::shared_ptr<Core::Interface::Localization::ILocalizationProvider>& provider) override;

    Engine::Tasks::Task<bool> Setup() override;
    // Switches the language: the registered providers load again, one after another in
    // registration order, for the new locale, which is stored as the player's choice. A table
    // still loading when the language changes is loaded again for the new locale.
    Engine::Tasks::Task<> Apply(Core::Interface::Localization::Locale locale);
    // The registered providers whose tables define the key.
    std::vector<std::shared_ptr<Core::Interface::Localization::ILocalizationProvider>> FindProviders(
        const std::string& key) const;
    // Localizes every localizable, in the order they were added.
    void LocalizeAll();

    const LocalizationTable& Table() const { return _table; }
    // After Apply changed the locale.
    Engine::Runtime::Signal<> LocaleChanged;

private:
    using ProviderPtr = std::shared_ptr<Core::Interface::Localization::ILocalizationProvider>;
    struct Registration {
        ProviderPtr provider;
        std::vector<std::string> keys;
    };

    Engine::Tasks::Task<> LoadLocales(ProviderPtr provider);
    bool Holds(const ProviderPtr& provider) const;
    std::string Parameterize(
        const std::string& text,
        const std::vector<Core::Interface::Localization::LocalizationParameter>& parameters);
    void SetLiterals();

    Core::Interface::Localization::Locale _locale;
    std::shared_ptr<Engine::Prefs::Preferences> _preferences;
    std::shared_ptr<FontManager> _fontManager;
    std::shared_ptr<const LocalizationCatalog> _catalog;
    LocalizationTable _table;
    std::vector<Registration> _providers;
    // Held weakly: each belongs to its view, and a view that never woke never unregisters.
    std::vector<std::weak_ptr<Core::Interface::Localization::ILocalizable>> _localizables;
};

}  // namespace Core::Localization
