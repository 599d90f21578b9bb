/*
 * Turns keys into texts from one table that the registered providers fill, and keeps the labels
 * current as that table changes. Register and Setup lead to LoadLocales, which parses a provider's
 * text into the table, records the keys it brought and localizes everything again. Apply drops the
 * table and the registrations, then sends the same providers through LoadLocales for the new
 * locale. Other calls can run while a load waits, so LoadLocales checks _locale and _providers
 * again afterwards. The coroutines hold a shared pointer to the manager, which must itself be
 * owned by one.
 */
#include "Core/Localization/LocalizationManager.h"

#include <fmt/format.h>

#include <algorithm>

#include "Core/Common/Base/TextExtensions.h"
#include "Core/Common/Device/Constants.h"
#include "Core/Common/Time/Time.h"
#include "Core/Interface/Localization/LocalizationText.h"
#include "Core/Localization/CompositeFormat.h"
#include "Core/Localization/Language.h"
#include "Core/Localization/LocalizationProvider.h"
#include "Engine/Container/Injector.h"
#include "Engine/Log/Log.h"
#include "Engine/Prefs/Preferences.h"
#include "Engine/Tasks/WhenAll.h"

namespace Core::Localization {

using Core::Common::TextExtensions;
using Core::Interface::Localization::ILocalizable;
using Core::Interface::Localization::LocalizationParameter;
using Core::Interface::Localization::LocalizationText;
using Engine::Tasks::Task;
using LocaleType = Core::Interface::Localization::Locale;

namespace {

// Pieces may be empty: "10;" gives "10" and "", and an empty text gives one empty piece, so the
// result holds at least one.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (true) {
        auto end = text.find(separator, start);
        pieces.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return pieces;
}

// Serves the error log; a parameter that cannot be formatted shows as an empty line there.
std::string Describe(const LocalizationParameter& parameter) {
    std::string text, ignored;
    if (!CompositeFormat::TryFormatValue(parameter, {}, text, ignored)) return {};
    return text;
}

}  // namespace

LocalizationManager::LocalizationManager() : LocalizationManager(Language::Get()) {}

LocalizationManager::LocalizationManager(LocaleType locale,
                                         std::shared_ptr<Engine::Prefs::Preferences> preferences)
    : _locale(locale), _preferences(std::move(preferences)), _fontManager(std::make_shared<FontManager>()) {}

void LocalizationManager::Inject(Engine::Container::Injector& injector) {
    if (auto fonts = injector.TryGet<FontManager>()) _fontManager = std::move(fonts);
    if (auto catalog = injector.TryGet<LocalizationCatalog>()) _catalog = std::move(catalog);
}

// Expired entries are swept here, which keeps the list from growing as views come and go. Adding
// the same object twice has no effect, and the caller must localize the new object itself.
void LocalizationManager::AddLocalizable(std::shared_ptr<ILocalizable> localizable) {
    if (!localizable) return;
    std::erase_if(_localizables, [](const auto& held) { return held.expired(); });
    for (const auto& held : _localizables)
        if (held.lock() == localizable) return;
    _localizables.push_back(localizable);
}

void LocalizationManager::RemoveLocalizable(const std::shared_ptr<ILocalizable>& localizable) {
    std::erase_if(_localizables, [&](const auto& held) {
        auto alive = held.lock();
        return !alive || alive == localizable;
    });
}

void LocalizationManager::LocalizeAll() {
    auto self = shared_from_this();
    // A localizable may remove others (its view destroyed): those are skipped.
    auto snapshot = _localizables;
    for (const auto& weak : snapshot) {
        auto localizable = weak.lock();
        if (!localizable) continue;
        // Looked up in the live list at each step. An object added during the pass is not in the
        // snapshot and is not visited.
        const bool still = std::any_of(_localizables.begin(), _localizables.end(),
                                       [&](const auto& held) { return held.lock() == localizable; });
        if (still) localizable->Localize();
    }
}

// A key may carry its own parameters: "shop.price:10;USD" looks up "shop.price" with "10" and
// "USD", and the parameters passed in are then ignored. Text after a second colon is not read. An
// empty key gives an empty text without a warning.
std::string LocalizationManager::Localize(const std::string& key,
                                          const std::vector<LocalizationParameter>& parameters) {
    if (key.empty()) return {};
    std::string lookup = key;
    std::vector<LocalizationParameter> given;
    const std::vector<LocalizationParameter>* used = &parameters;
    if (key.find(':') != std::string::npos) {
        auto pieces = Split(key, ':');
        lookup = pieces[0];
        if (pieces.size() > 1) {
            for (auto& word : Split(pieces[1], ';')) given.emplace_back(std::move(word));
            used = &given;
        }
    }
    // Placed after the split, so the debug view shows the bare key without its parameters.
    if (Core::Common::Constants::Admin() && Core::Common::Constants::DebugLocales()) return lookup;
    if (const auto* entry = _table.Find(lookup)) {
        // Without parameters the text skips formatting, so "{0} d" comes back with its placeholder
        // in place; SetLiterals counts on that.
        std::string text = used->empty() ? entry->Value : Parameterize(entry->Value, *used);
        return TextExtensions::ReplaceZWSP(text);
    }
    Engine::Log::Warning(fmt::format("{0}: no localization for key: {1}",
                                     Core::Interface::Localization::LocaleName(_locale), lookup));
    return TextExtensions::ReplaceZWSP(key);
}

// Nested texts are localized first, by a recursive Localize call with their own parameters, so the
// formatter gets plain strings for them. A text that cannot be formatted is logged with the
// original parameters and returned as it stands.
std::string LocalizationManager::Parameterize(const std::string& text,
                                              const std::vector<LocalizationParameter>& parameters) {
    std::vector<LocalizationParameter> localized;
    localized.reserve(parameters.size());
    for (const auto& parameter : parameters) {
        if (auto* nested = std::get_if<std::shared_ptr<const LocalizationText>>(&parameter.Get());
            nested && *nested)
            localized.emplace_back(Localize((*nested)->Key(), (*nested)->Parameters()));
        else
            localized.push_back(parameter);
    }
    std::string out, error;
    if (CompositeFormat::TryFormat(text, localized, out, error)) return out;
    std::string message = "Error in text parameterization: " + text;
    for (const auto& parameter : parameters) message += "\n" + Describe(parameter);
    Engine::Log::Error(message);
    Engine::Log::Error(error);
    return text;
}

bool LocalizationManager::Holds(const ProviderPtr& provider) const {
    return std::any_of(_providers.begin(), _providers.end(),
                       [&](const Registration& r) { return r.provider == provider; });
}

// Null and already registered providers end here without a load. Two calls for one provider can
// both pass this test while neither has finished, which is why LoadLocales tests again.
Task<> LocalizationManager::Register(ProviderPtr provider) {
    auto self = shared_from_this();
    if (!provider || self->Holds(provider)) co_return;
    co_await self->LoadLocales(std::move(provider));
}

// If the locale goes from EN to RU during the wait, the EN text is dropped and RU is loaded, until
// a load ends with its own locale still current. A missing or blank text leaves the provider
// unregistered.
Task<> LocalizationManager::LoadLocales(ProviderPtr provider) {
    auto self = shared_from_this();
    auto locale = self->_locale;
    auto text = co_await provider->Load(locale);
    // A language change meanwhile makes this table stale, and the change did not load it (it
    // was not registered yet): the new language's table is loaded in its place.
    while (self->_locale != locale) {
        locale = self->_locale;
        text = co_await provider->Load(locale);
    }
    if (!text || text->find_first_not_of(" \t\r\n\v\f") == std::string::npos) co_return;
    // A second registration of the same provider that finished first makes this one stale.
    if (self->Holds(provider)) co_return;
    // A text for which Parse gives no keys still registers its provider, with an empty key list,
    // so the next Apply loads it again.
    auto keys = self->_table.Parse(*text);
    self->_providers.push_back({provider, keys ? std::move(*keys) : std::vector<std::string>{}});
    self->LocalizeAll();
}

void LocalizationManager::Unregister(const std::string& id) {
    // Collected first, since the other overload erases from _providers and would invalidate a
    // running loop. Several providers may share an ID; all of them go.
    std::vector<ProviderPtr> matching;
    for (const auto& registration : _providers)
        if (registration.provider->ID() == id) matching.push_back(registration.provider);
    for (const auto& provider : matching) Unregister(provider);
}

void LocalizationManager::Unregister(const ProviderPtr& provider) {
    auto found = std::find_if(_providers.begin(), _providers.end(),
                              [&](const Registration& r) { return r.provider == provider; });
    if (found == _providers.end()) return;
    // Moved out before the erase destroys the registration. Nothing is localized afterwards, so
    // labels keep the removed texts until their next localization.
    auto keys = std::move(found->keys);
    _providers.erase(found);
    _table.Release(keys);
}

std::vector<LocalizationManager::ProviderPtr> LocalizationManager::FindProviders(
    const std::string& key) const {
    std::vector<ProviderPtr> found;
    for (const auto& registration : _providers)
        if (std::find(registration.keys.begin(), registration.keys.end(), key) != registration.keys.end())
            found.push_back(registration.provider);
    return found;
}

Task<bool> LocalizationManager::Setup() {
    auto self = shared_from_this();
    self->_table.Clear();
    if (auto catalog = self->_catalog) {
        std::vector<Task<>> registrations;
        // Each config is copied into a new provider, so these registrations never count as
        // duplicates. Providers enter _providers as their loads finish, which may differ from
        // catalogue order.
        for (const auto& config : catalog->Configs)
            registrations.push_back(self->Register(std::make_shared<LocalizationProvider>(
                config.ID, std::make_shared<LocalizationConfig>(config))));
        if (!registrations.empty()) co_await Engine::Tasks::WhenAll(std::move(registrations));
    }
    if (auto fonts = self->_fontManager) co_await fonts->SetupFontFallbacks(self->_locale);
    // Needs the loaded table, so it follows the providers; the LocalizeAll after it reaches labels
    // whose text was set before the fonts and time units were ready.
    self->SetLiterals();
    self->LocalizeAll();
    co_return true;
}

Task<> LocalizationManager::Apply(LocaleType locale) {
    auto self = shared_from_this();
    // Choosing the current locale again stores, loads and signals nothing.
    if (locale == self->_locale) co_return;
    if (Core::Common::Constants::Admin() && Core::Common::Constants::DebugLocales())
        Core::Common::Constants::SetDebugLocales(false);
    // Set before the first wait, so that a LoadLocales still waiting sees the change and loads
    // again.
    self->_locale = locale;
    if (self->_preferences)
        Language::Set(*self->_preferences, locale);
    else
        Language::Set(locale);
    // Copied because LoadLocales puts each provider back itself. _providers must be empty by then:
    // a provider still held would make it return before parsing.
    std::vector<ProviderPtr> providers;
    for (const auto& registration : self->_providers) providers.push_back(registration.provider);
    self->_table.Clear();
    self->_providers.clear();
    if (auto fonts = self->_fontManager) co_await fonts->SetupFontFallbacks(locale);
    for (const auto& provider : providers) co_await self->LoadLocales(provider);
    self->SetLiterals();
    // Raised last, so handlers run after the reloads and the update of the time units.
    self->LocaleChanged.Invoke();
}

void LocalizationManager::SetLiterals() {
    using Core::Common::TimeInterval;
    static const std::pair<TimeInterval, const char*> literals[] = {{TimeInterval::Day, "time.day"},
                                                                    {TimeInterval::Hour, "time.hour"},
                                                                    {TimeInterval::Minute, "time.minute"},
                                                                    {TimeInterval::Second, "time.second"}};
    for (const auto& [interval, key] : literals) {
        std::string text = Localize(key);
        // A missing key is logged; the unit keeps its text, since "time.day" in place of
        // "{0} d" would show no number at all.
        if (_table.Find(key)) Core::Common::Time::SetLiteral(interval, std::move(text));
    }
}

}  // namespace Core::Localization
