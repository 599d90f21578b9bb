/*
 * Drives the localization manager through a small content bundle written for each test: settings
 * JSON, two text tables and two fonts. The fixture loads the settings, hands the catalogue and the
 * font manager to a new manager and runs its setup; the tests then look at the texts, time
 * literals, fallback fonts, text elements and container bindings that result. Scenes, time
 * literals and font fallback tables are shared by the whole process, so they are reset around the
 * tests. Work that finishes asynchronously is driven by the fixture's loop before its result is
 * checked.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ContentFixture.h"
#include "Core/Admin/Button.h"
#include "Core/Admin/ICheatProvider.h"
#include "Core/Common/Device/Constants.h"
#include "Core/Common/Time/Time.h"
#include "Core/Interface/Localization/ILocalizationManager.h"
#include "Core/Interface/Setup/ISetupManager.h"
#include "Core/Localization/Language.h"
#include "Core/Localization/LocalizationAdmin.h"
#include "Core/Localization/LocalizationInstaller.h"
#include "Core/Localization/LocalizationManager.h"
#include "Core/Localization/LocalizationModule.h"
#include "Core/Localization/LocalizationSettingsInstaller.h"
#include "Engine/Container/Container.h"
#include "Engine/Log/LogCapture.h"
#include "Engine/Prefs/Preferences.h"
#include "Engine/Render/Font.h"
#include "Engine/Render/FontAsset.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/UI/Text.h"

using Core::Interface::Localization::Locale;
using Core::Localization::LocalizationManager;

namespace {

// The GUIDs must match the ones SetUp gives to Content. Locale 1 is the English table and stands
// first, which makes it the one served to a locale with no entry; locale 0 is the Russian table
// and also the only locale with a fallback font.
constexpr const char* SETTINGS = R"({
  "FontSettings": {"Configs": [{"MainFont": "f0000000000000000000000000000001",
                                "Fallbacks": [{"Locale": 0, "Fonts": ["f0000000000000000000000000000003"]}]}]},
  "LocalizationCatalog": {"Configs": [{"ID": "Main", "Localizations": [
      {"Locale": 1, "Asset": "a0000000000000000000000000000001", "GoogleID": "sheet"},
      {"Locale": 0, "Asset": "a0000000000000000000000000000002"}]}]}
})";

class LocalizationSetupTest : public LocalizationTests::ContentFixture {
protected:
    void SetUp() override {
        Engine::Scene::SceneManager::Instance().Reset();
        // Setup overwrites the static time literals, so each test begins from the defaults.
        Core::Common::Time::ResetLiterals();
        // The Russian table leaves out "count" on purpose: a test needs a key that only English
        // has.
        Content(
            {{"a0000000000000000000000000000001", "text", "main.en.txt",
              "time.day = {0} days\ntitle = Cleaner\ncount = {0} left"},
             {"a0000000000000000000000000000002", "text", "main.ru.txt", "time.day = {0} д\ntitle = Уборка"},
             {"f0000000000000000000000000000001", "font", "sans.font", "DejaVuSans.ttf"},
             {"f0000000000000000000000000000003", "font", "mono.font", "DejaVuSansMono.ttf"},
             {"c0000000000000000000000000000001", "config", "settings.json", SETTINGS}});
        // ForFile hands out one shared asset per font file. Fallbacks left there by an earlier
        // test would break the check that setup adds exactly one.
        Engine::Render::FontAsset::ForFile(
            Engine::Render::Font::SystemFontPath(Engine::Render::FontStyle::Regular))
            ->FallbackFontTable()
            .clear();
    }
    void TearDown() override {
        Core::Common::Time::ResetLiterals();
        Engine::Scene::SceneManager::Instance().Reset();
        ContentFixture::TearDown();
    }

    // Returns a manager whose setup has finished for the given locale. The catalogue and the fonts
    // are set before Setup, which reads both. The checks are EXPECT because gtest's ASSERT macros
    // need a function returning void.
    std::shared_ptr<LocalizationManager> SetUpManager(Locale locale) {
        auto settings = Core::Localization::LocalizationSettingsInstaller::FromAsset("settings.json");
        EXPECT_TRUE(settings.GetCatalog() && settings.GetFontSettings());
        auto manager = std::make_shared<LocalizationManager>(locale, preferences);
        manager->SetCatalog(settings.GetCatalog());
        auto fonts = std::make_shared<Core::Localization::FontManager>();
        fonts->SetSettings(settings.GetFontSettings());
        manager->SetFontManager(fonts);
        auto setup = manager->Setup();
        EXPECT_TRUE(Finish(setup));
        EXPECT_TRUE(setup.Result());
        return manager;
    }

    // Kept in the scratch folder and shared by the managers that one test creates.
    std::shared_ptr<Engine::Prefs::Preferences> preferences =
        std::make_shared<Engine::Prefs::Preferences>(Engine::Testing::ScratchFolder() / "setup-prefs");
};

TEST_F(LocalizationSetupTest, SetupLoadsTheCatalogueFontsAndTimeUnitsOfTheLocale) {
    auto manager = SetUpManager(Locale::RU);
    EXPECT_EQ(manager->Localize("title"), "Уборка");
    // The literal comes from the table's "time.day" key with its placeholder still in place, for
    // the caller to fill.
    EXPECT_EQ(Core::Common::Time::Literal(Core::Common::TimeInterval::Day), "{0} д");
    // Font setup adds the locale's fallbacks to the asset of the system's regular font, so the
    // test looks there and not at the manager.
    const auto& table = Engine::Render::FontAsset::ForFile(
                            Engine::Render::Font::SystemFontPath(Engine::Render::FontStyle::Regular))
                            ->FallbackFontTable();
    // An assertion, since the next line reads the first element.
    ASSERT_EQ(table.size(), 1u);
    EXPECT_EQ(std::filesystem::path(table[0]->Path()).filename(), "DejaVuSansMono.ttf");

    // A locale without its own table serves the config's first one.
    auto german = SetUpManager(Locale::DE);
    EXPECT_EQ(german->Localize("title"), "Cleaner");
}

// Follows one label through a late manager, a missing key, plain text and destruction. The counter
// rises with each localization and so also shows when none took place.
TEST_F(LocalizationSetupTest, ATextElementFollowsItsKeyAndTheLanguage) {
    auto manager = SetUpManager(Locale::EN);
    auto object = Engine::Scene::GameObject::CreateUI("Title");
    auto label = object->AddComponent<Engine::UI::Text>();
    label->SetText("from the view");
    auto module = object->AddComponent<Core::Localization::LocalizationModule>();
    int localized = 0;
    module->Localized.Add([&] { ++localized; });
    // The argument list fills the placeholders by position: with 3, "{0} left" becomes "3 left".
    module->UpdateKey("count", {3});
    // Outside a container with a manager the label keeps the view's text.
    EXPECT_EQ(label->GetText(), "from the view");

    // Setting the manager localizes at once, which is the first of the two events counted below;
    // the switch to Russian is the second.
    module->SetLocalizationManager(manager);
    EXPECT_EQ(label->GetText(), "3 left");
    auto applied = manager->Apply(Locale::RU);
    ASSERT_TRUE(Finish(applied));
    EXPECT_EQ(label->GetText(), "count");  // the Russian table lacks the key
    EXPECT_EQ(localized, 2);

    // Plain text drops the key, so the switch back to English has nothing to look up and leaves
    // the label alone.
    module->UpdateText("plain");
    auto back = manager->Apply(Locale::EN);
    ASSERT_TRUE(Finish(back));
    EXPECT_EQ(label->GetText(), "plain");
    EXPECT_TRUE(module->Key().empty());

    // A destroyed element leaves the manager's list and is not localized again.
    module->UpdateKey(std::string("title"));
    // Was 2 before the new key: neither the plain text nor the switch to English raised the event.
    EXPECT_EQ(localized, 3);
    // The test's own references go first, so that they don't keep the element alive after it is
    // destroyed.
    module.reset();
    label.reset();
    Engine::Scene::DestroyImmediate(object);
    object.reset();
    auto again = manager->Apply(Locale::RU);
    ASSERT_TRUE(Finish(again));
    EXPECT_EQ(localized, 3);
}

// Runs the same installation without and with the cheats, each time in a fresh root container.
TEST_F(LocalizationSetupTest, TheInstallersBindTheServiceAndTheCheatsOnlyWhenAsked) {
    for (bool admin : {false, true}) {
        auto root = Engine::Container::Container::CreateRoot();
        auto settings = Core::Localization::LocalizationSettingsInstaller::FromJson(SETTINGS);
        root->Install(settings);
        Core::Localization::LocalizationInstaller installer;
        root->Install(installer);
        if (admin) Core::Localization::LocalizationInstaller::BindCheats(*root);
        // Stands in for the setup manager: it runs nothing and only records the names registered
        // with it.
        struct NoSetups : Core::Interface::Setup::ISetupManager {
            Engine::Tasks::Task<> Setup(std::vector<Core::Interface::Setup::SetupID>,
                                        std::shared_ptr<Core::Interface::Diagnostics::IScope>) override {
                return Engine::Tasks::CompletedTask();
            }
            bool IsReady(Core::Interface::Setup::SetupID) const override { return false; }
            bool IsReady(const std::vector<Core::Interface::Setup::SetupID>&) const override { return false; }
            float Progress(const std::vector<Core::Interface::Setup::SetupID>&) const override { return 0.f; }
            void RegisterSetupable(std::shared_ptr<Core::Interface::Setup::ISetupable>,
                                   Core::Interface::Setup::SetupAttribute, std::string name) override {
                registered.push_back(name);
            }
            std::vector<std::string> registered;
        };
        auto setups = std::make_shared<NoSetups>();
        // Bound before the roots are resolved, because the localization manager registers itself
        // with this service.
        root->Bind<Core::Interface::Setup::ISetupManager>().FromInstance(setups);
        root->ResolveRoots();
        auto manager = root->Resolve<LocalizationManager>();
        // The interface and the class must lead to one instance, or callers would see different
        // languages.
        EXPECT_EQ(root->Resolve<Core::Interface::Localization::ILocalizationManager>().get(), manager.get());
        EXPECT_EQ(setups->registered, std::vector<std::string>{"LocalizationManager"});
        EXPECT_NE(manager->Catalog(), nullptr);
        auto cheats = root->ResolveAll<Core::Admin::ICheatProvider>();
        ASSERT_EQ(cheats.size(), admin ? 1u : 0u);
        if (!admin) continue;

        auto lists = cheats[0]->Cheats();
        ASSERT_EQ(lists.size(), 1u);
        EXPECT_EQ(lists[0].Header(), "!General");
        ASSERT_EQ(lists[0].Cheats().size(), 1u);
        auto group = std::dynamic_pointer_cast<Core::Admin::GroupH>(lists[0].Cheats()[0]);
        ASSERT_NE(group, nullptr);
        std::vector<std::string> labels;
        for (auto& item : group->Cheats()) labels.push_back(static_cast<Core::Admin::Button&>(*item).Label());
        // The order matters below, where the button is picked by index: 0 for English, 1 for
        // Russian.
        EXPECT_EQ(labels, (std::vector<std::string>{"EN", "RU", "X", "K"}));
        auto setup = manager->Setup();
        ASSERT_TRUE(Finish(setup));
        std::string before = group->Title();
        // The starting locale isn't fixed here, so the test picks whichever of the two is not
        // current; from Russian it goes to English and presses button 0.
        Locale other = manager->Locale() == Locale::RU ? Locale::EN : Locale::RU;
        auto& button = static_cast<Core::Admin::Button&>(*group->Cheats()[other == Locale::EN ? 0 : 1]);
        EXPECT_EQ(button.Execute({}), Core::Admin::CheatAction::None);
        // Execute returns before the language has changed, so the loop is stepped until both the
        // locale and the group's title have followed.
        ASSERT_TRUE(loop.StepUntil([&] { return manager->Locale() == other && group->Title() != before; }));
        EXPECT_EQ(group->Title(),
                  std::string("!") + std::string(Core::Interface::Localization::LocaleName(other)));
        // The choice went to the shared preferences; leave them as they were.
        Core::Localization::Language::Unset();
    }
}

}  // namespace

// Also under an object that was never active, whose components get no OnDestroy (a template's
// part shown in one state only).
TEST_F(LocalizationSetupTest, AnElementWhoseLabelSitsOnItsOwnObjectIsFreedWithIt) {
    for (const bool shown : {true, false}) {
        SCOPED_TRACE(shown ? "shown" : "never shown");
        // Weak references let the test see whether the object and its module are really freed.
        std::weak_ptr<Engine::Scene::GameObject> watch;
        std::weak_ptr<Core::Localization::LocalizationModule> moduleWatch;
        {
            auto parent = Engine::Scene::GameObject::CreateUI("Lock");
            parent->SetActive(shown);
            auto object = Engine::Scene::GameObject::CreateUI("Label", parent);
            auto label = object->AddComponent<Engine::UI::Text>();
            auto module = object->AddComponent<Core::Localization::LocalizationModule>();
            if (shown) {
                ASSERT_EQ(module->Target(), label);  // found on its own object
            } else {
                module->SetTarget(label);
            }
            watch = object;
            moduleWatch = module;
            // Destroying the parent takes the label's object with it. The strong references end
            // with this block, so a reference cycle between the module and its label would show up
            // as a pointer that hasn't expired.
            Engine::Scene::DestroyImmediate(parent);
        }
        EXPECT_TRUE(watch.expired());
        EXPECT_TRUE(moduleWatch.expired());
    }
}
