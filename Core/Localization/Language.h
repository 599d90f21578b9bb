#pragma once

#include <string_view>

#include "Core/Interface/Localization/Locale.h"

namespace Engine::Prefs {
class Preferences;
}

namespace Core::Localization {

// The player's language: a stored device preference, else the device's language.
class Language {
public:
    Language() = delete;

    // The device preference that holds the chosen locale's name ("EN").
    static constexpr const char* KEY = "System.Language.Default";

    // The stored locale; without one, or with a text that names no locale, the device's.
    static Core::Interface::Localization::Locale Get();
    // Writes the locale's name and saves the preferences at once.
    static void Set(Core::Interface::Localization::Locale locale);
    // Deletes the stored choice and saves at once.
    static void Unset();
    // The locale of the device's language.
    static Core::Interface::Localization::Locale GetSystemLanguage();

    // The same over given preferences and a given device locale.
    static Core::Interface::Localization::Locale Get(const Engine::Prefs::Preferences& preferences,
                                                     std::string_view deviceLocale);
    static void Set(Engine::Prefs::Preferences& preferences, Core::Interface::Localization::Locale locale);
    static void Unset(Engine::Prefs::Preferences& preferences);
    // A BCP 47 device locale ("pt-BR", "zh-Hant-TW", "pl") to the locale of its language;
    // a language without texts, or none, gives EN.
    static Core::Interface::Localization::Locale FromDeviceLocale(std::string_view deviceLocale);
};

}  // namespace Core::Localization
