/*
 * Decides which locale the application uses: the stored choice if there is a readable one, else
 * the device's language. The overloads without a store pass the shared preferences, and Get also
 * the device locale, to those that take them as arguments and do the work.
 */
#include "Core/Localization/Language.h"

#include <fmt/format.h>

#include <cctype>
#include <string>
#include <utility>

#include "Engine/Device/SystemInfo.h"
#include "Engine/Log/Log.h"
#include "Engine/Prefs/Preferences.h"

namespace Core::Localization {

using Core::Interface::Localization::Locale;

Locale Language::Get() {
    return Get(*Engine::Prefs::Preferences::Shared(), Engine::Device::SystemInfo::Locale());
}

void Language::Set(Locale locale) {
    Set(*Engine::Prefs::Preferences::Shared(), locale);
}

void Language::Unset() {
    Unset(*Engine::Prefs::Preferences::Shared());
}

Locale Language::GetSystemLanguage() {
    return FromDeviceLocale(Engine::Device::SystemInfo::Locale());
}

Locale Language::Get(const Engine::Prefs::Preferences& preferences, std::string_view deviceLocale) {
    if (preferences.HasKey(KEY)) {
        std::string stored = preferences.GetString(KEY);
        if (auto locale = Core::Interface::Localization::ParseLocale(stored)) return *locale;
        // Only Set writes the key, so a foreign value is a damaged store: the device decides.
        Engine::Log::Warning(fmt::format("[Localization] Unknown stored language '{}'", stored));
    }
    return FromDeviceLocale(deviceLocale);
}

void Language::Set(Engine::Prefs::Preferences& preferences, Locale locale) {
    // Stored by name, which Get reads back through ParseLocale; the two have to agree on the
    // names.
    preferences.SetString(KEY, Core::Interface::Localization::LocaleName(locale));
    preferences.Save();
}

void Language::Unset(Engine::Prefs::Preferences& preferences) {
    // Without the key, Get follows the device again.
    preferences.Delete(KEY);
    preferences.Save();
}

Locale Language::FromDeviceLocale(std::string_view deviceLocale) {
    std::string language;
    for (char c : deviceLocale) {
        // Only the language part counts: "pt-BR", "pt_PT" and "pt_BR.UTF-8" all give "pt".
        if (c == '-' || c == '_' || c == '.' || c == '@') break;
        // std::tolower is undefined for negative values, which a plain char may hold, hence the
        // cast.
        language.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    static const std::pair<const char*, Locale> table[] = {
        {"ar", Locale::AR}, {"zh", Locale::ZH}, {"fr", Locale::FR}, {"de", Locale::DE}, {"it", Locale::IT},
        {"ja", Locale::JA}, {"ko", Locale::KO}, {"pt", Locale::PT}, {"ru", Locale::RU}, {"es", Locale::ES},
    };
    for (const auto& [code, locale] : table)
        if (language == code) return locale;
    // Reached by "en" itself, which the table leaves out, by an empty locale and by languages that
    // aren't listed.
    return Locale::EN;
}

}  // namespace Core::Localization
