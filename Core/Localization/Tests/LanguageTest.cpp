/*
 * Checks how Language picks a locale: a stored choice first, then the device language. The
 * parameterized test runs without a stored choice; the second test stores one, replaces it with an
 * unknown value and removes it, using several Preferences objects over one folder.
 */
#include <gtest/gtest.h>

#include <string>

#include "Core/Localization/Language.h"
#include "Engine/Log/LogCapture.h"
#include "Engine/Prefs/Preferences.h"
#include "Engine/Testing/ScratchFolder.h"

using Core::Interface::Localization::Locale;
using Core::Localization::Language;

namespace {

struct DeviceCase {
    const char* device;
    Locale locale;
};

class DeviceLanguageTest : public ::testing::TestWithParam<DeviceCase> {};

TEST_P(DeviceLanguageTest, MapsToTheLocaleOfItsLanguage) {
    Engine::Prefs::Preferences none(Engine::Testing::ScratchFolder() / "none");
    EXPECT_EQ(Language::Get(none, GetParam().device), GetParam().locale);
}

// Polish, Ukrainian, Belarusian and an empty device string end in EN. Region and script parts do
// not change the result: zh-TW, zh-Hant-HK and zh-CN all give ZH.
INSTANTIATE_TEST_SUITE_P(Devices, DeviceLanguageTest,
                         ::testing::Values(DeviceCase{"pl-PL", Locale::EN}, DeviceCase{"uk", Locale::EN},
                                           DeviceCase{"be-BY", Locale::EN}, DeviceCase{"", Locale::EN},
                                           DeviceCase{"zh-TW", Locale::ZH},
                                           DeviceCase{"zh-Hant-HK", Locale::ZH},
                                           DeviceCase{"zh-CN", Locale::ZH}, DeviceCase{"pt-BR", Locale::PT},
                                           DeviceCase{"ru", Locale::RU}, DeviceCase{"ar-EG", Locale::AR}));

TEST(LanguageTest, TheStoredChoiceWinsAndAForeignValueFallsBackToTheDevice) {
    auto folder = Engine::Testing::ScratchFolder() / "language";
    {
        // This object is gone before the folder is read again, so the choice has to come from what
        // was stored there.
        Engine::Prefs::Preferences preferences(folder);
        Language::Set(preferences, Locale::JA);
    }
    Engine::Prefs::Preferences reread(folder);
    EXPECT_EQ(reread.GetString(Language::KEY), "JA");
    EXPECT_EQ(Language::Get(reread, "ru-RU"), Locale::JA);

    // No locale has this name, so the value is logged and the device's "ru-RU" decides.
    reread.SetString(Language::KEY, "Klingon");
    Engine::Log::LogCapture log;
    EXPECT_EQ(Language::Get(reread, "ru-RU"), Locale::RU);
    EXPECT_TRUE(log.Contains("Klingon"));

    Language::Unset(reread);
    // A new object over the folder must not see the key any more, even while reread is still
    // alive.
    EXPECT_FALSE(Engine::Prefs::Preferences(folder).HasKey(Language::KEY));
}

}  // namespace
