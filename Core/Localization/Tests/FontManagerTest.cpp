/*
 * Checks how FontManager fills the fallback tables of font assets when a locale is set up. A test
 * builds FontSettings from Config and Entry, hands them over with SetSettings, runs Apply for a
 * locale, and compares the file names from Table and the captured log. Font assets are shared by
 * path: a table changed through one FontAsset::ForFile call is seen through the next, which is how
 * Main gets to see the manager's work.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ContentFixture.h"
#include "Core/Localization/FontManager.h"
#include "Engine/Log/LogCapture.h"
#include "Engine/Render/Font.h"
#include "Engine/Render/FontAsset.h"

using Core::Interface::Localization::Locale;
using Core::Localization::FontAssetReference;
using Core::Localization::FontConfig;
using Core::Localization::FontFallback;
using Core::Localization::FontManager;
using Core::Localization::FontSettings;
using Engine::Render::FontAsset;

namespace {

// Guids of the catalog entries made in SetUp; the manager's log names a failed font by its guid.
constexpr const char* SANS = "f0000000000000000000000000000001";
constexpr const char* BOLD = "f0000000000000000000000000000002";
constexpr const char* MONO = "f0000000000000000000000000000003";
constexpr const char* SERIF = "f0000000000000000000000000000004";
constexpr const char* MISSING = "f0000000000000000000000000000005";

class FontManagerTest : public LocalizationTests::ContentFixture {
protected:
    void SetUp() override {
        // The regular and bold entries have to name the same faces as SystemFontPath, because the
        // tests read the tables through Main. MISSING has a catalog entry, but its font file does
        // not load.
        Content({{SANS, "font", "sans.font", "DejaVuSans.ttf\n"},
                 {BOLD, "font", "bold.font", "DejaVuSans-Bold.ttf"},
                 {MONO, "font", "mono.font", "DejaVuSansMono.ttf"},
                 {SERIF, "font", "serif.font", "DejaVuSerif.ttf"},
                 {MISSING, "font", "missing.font", "NoSuchFace-Regular.ttf"}});
        // The tables belong to shared assets and could still hold the fallbacks of an earlier
        // test.
        Main(Engine::Render::FontStyle::Regular)->FallbackFontTable().clear();
        Main(Engine::Render::FontStyle::Bold)->FallbackFontTable().clear();
    }

    static std::shared_ptr<FontAsset> Main(Engine::Render::FontStyle style) {
        return FontAsset::ForFile(Engine::Render::Font::SystemFontPath(style));
    }
    static std::vector<std::string> Table(Engine::Render::FontStyle style) {
        std::vector<std::string> names;
        for (auto& font : Main(style)->FallbackFontTable())
            names.push_back(std::filesystem::path(font->Path()).filename().string());
        return names;
    }
    static FontFallback Entry(Locale locale, std::vector<const char*> guids) {
        FontFallback entry;
        entry.Locale = locale;
        for (auto guid : guids) entry.Fonts.emplace_back(guid);
        return entry;
    }
    // A null main leaves MainFont at its default, which stands for a config without a main font.
    static std::shared_ptr<FontConfig> Config(const char* main, std::vector<FontFallback> fallbacks) {
        auto config = std::make_shared<FontConfig>();
        if (main) config->MainFont = FontAssetReference(main);
        config->Fallbacks = std::move(fallbacks);
        return config;
    }
    void Apply(Locale locale) {
        auto task = fonts->SetupFontFallbacks(locale);
        ASSERT_TRUE(Finish(task));
        task.Result();
    }

    std::shared_ptr<FontManager> fonts = std::make_shared<FontManager>();
};

TEST_F(FontManagerTest, EachLocaleGetsItsFallbacksAndOneWithoutAnEntryKeepsThePrevious) {
    auto settings = std::make_shared<FontSettings>();
    // JA lists MISSING between two good fonts to show that a failure drops just that font and
    // keeps the order of the others. RU has no entry at all, and the null config at the end has to
    // be passed over.
    settings->Configs = {Config(SANS, {Entry(Locale::JA, {MONO, MISSING, SERIF}), Entry(Locale::KO, {SERIF}),
                                       Entry(Locale::AR, {MISSING})}),
                         nullptr};
    fonts->SetSettings(settings);
    Engine::Log::LogCapture log;

    Apply(Locale::JA);
    EXPECT_EQ(Table(Engine::Render::FontStyle::Regular),
              (std::vector<std::string>{"DejaVuSansMono.ttf", "DejaVuSerif.ttf"}));
    EXPECT_EQ(log.Texts(Engine::Log::Level::Error),
              std::vector<std::string>{"[FontManager] Can't load font 'f0000000000000000000000000000005'"});

    Apply(Locale::RU);
    EXPECT_EQ(Table(Engine::Render::FontStyle::Regular),
              (std::vector<std::string>{"DejaVuSansMono.ttf", "DejaVuSerif.ttf"}));
    Apply(Locale::KO);
    EXPECT_EQ(Table(Engine::Render::FontStyle::Regular), std::vector<std::string>{"DejaVuSerif.ttf"});
    // Every fallback failed: the table was emptied first. The failed font is not loaded again.
    Apply(Locale::AR);
    EXPECT_TRUE(Table(Engine::Render::FontStyle::Regular).empty());
    // JA and AR both ask for MISSING, yet the capture, which spans all four Apply calls, holds a
    // single message.
    EXPECT_EQ(log.Count("Can't load font"), 1);
}

TEST_F(FontManagerTest, TwoConfigsThatShareAFallbackFontBothGetIt) {
    auto settings = std::make_shared<FontSettings>();
    // Both configs want MONO in the same run, so one font has to reach two tables, and SERIF only
    // the second.
    settings->Configs = {Config(SANS, {Entry(Locale::JA, {MONO})}),
                         Config(BOLD, {Entry(Locale::JA, {MONO, SERIF})})};
    fonts->SetSettings(settings);
    Engine::Log::LogCapture log;
    Apply(Locale::JA);
    EXPECT_EQ(Table(Engine::Render::FontStyle::Regular), std::vector<std::string>{"DejaVuSansMono.ttf"});
    EXPECT_EQ(Table(Engine::Render::FontStyle::Bold),
              (std::vector<std::string>{"DejaVuSansMono.ttf", "DejaVuSerif.ttf"}));
    EXPECT_TRUE(log.Texts(Engine::Log::Level::Error).empty());
}

TEST_F(FontManagerTest, AMissingMainFontIsLoggedAndLeavesNothingChanged) {
    // This marker shows whether a config whose main font fails still touches the table of the
    // regular face.
    Main(Engine::Render::FontStyle::Regular)->FallbackFontTable().push_back(FontAsset::ForFile("/kept"));
    auto settings = std::make_shared<FontSettings>();
    // The first config has no main font and the second has one that fails to load; each case logs
    // a message of its own.
    settings->Configs = {Config(nullptr, {Entry(Locale::JA, {MONO})}),
                         Config(MISSING, {Entry(Locale::JA, {MONO})})};
    fonts->SetSettings(settings);
    Engine::Log::LogCapture log;
    Apply(Locale::JA);
    EXPECT_EQ(log.Count("[FontManager] LoadFont: assetRef == null"), 1);
    EXPECT_EQ(log.Count("[FontManager] Can't load font 'f0000000000000000000000000000005'"), 1);
    EXPECT_EQ(Table(Engine::Render::FontStyle::Regular), std::vector<std::string>{"kept"});

    // Without settings nothing happens at all.
    auto bare = std::make_shared<FontManager>();
    auto task = bare->SetupFontFallbacks(Locale::JA);
    // The task is complete without a single step of the loop.
    EXPECT_TRUE(task.IsCompleted());
}

}  // namespace
