/*
 * Checks LocalizationManager from key lookup and text formatting to loading, unloading and
 * language changes. TableProvider stands in for the asset-backed provider and serves texts from a
 * map; a deferred one holds its answer until Release, which lets a test act while a load is
 * pending. Most expectations rest on the reference counts of the key table, on the number of loads
 * a provider was asked for, and on how often a localizable was called. The last test covers
 * ownership between the manager and its localizables.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Core/Common/Time/Time.h"
#include "Core/Interface/Localization/LocalizationText.h"
#include "Core/Localization/LocalizationManager.h"
#include "Engine/Log/LogCapture.h"
#include "Engine/Prefs/Preferences.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Testing/ScratchFolder.h"
#include "LocalizationTestSupport.h"

using Core::Interface::Localization::Locale;
using Core::Interface::Localization::LocalizationParameter;
using Core::Interface::Localization::LocalizationText;
using Core::Localization::LocalizationManager;
using LocalizationTests::CountingLocalizable;
using LocalizationTests::TableProvider;

namespace {

// The entries up to "padded" have well-formed placeholders and serve the lookups; the last four
// each break formatting in a different way when two parameters are passed. Lookups that must fail
// use a key that is not here.
constexpr const char* TABLE =
    "greet = Hi {0} and {1}\n"
    "plain = Plain {0}\n"
    "zw = a&zwsp;b\n"
    "nested = [{0}]\n"
    "word = Word\n"
    "padded = <{0,4}|{1:D3}|{2:N1}>\n"
    "bad9 = Level {9}\n"
    "open = Level {0\n"
    "close = Level }\n"
    "huge = Level {0,99999999}\n";

class LocalizationManagerTest : public ::testing::Test {
protected:
    // The time literals are process-wide and a loaded table can replace them, as "time.day" does
    // in the Apply test, so they are reset on both sides of a test.
    void SetUp() override { Core::Common::Time::ResetLiterals(); }
    void TearDown() override {
        Core::Common::Time::ResetLiterals();
        std::filesystem::remove_all(PrefsFolder());
    }

    // Each test's preferences start empty: a stored language would outlive the test.
    static std::filesystem::path PrefsFolder() { return Engine::Testing::ScratchFolder() / "prefs"; }
    static std::shared_ptr<Engine::Prefs::Preferences> FreshPreferences() {
        std::filesystem::remove_all(PrefsFolder());
        return std::make_shared<Engine::Prefs::Preferences>(PrefsFolder());
    }

    // The provider is not deferred, so Register has to be complete on return and the caller can
    // look up keys at once. The check is an EXPECT because a fatal assertion cannot be used in a
    // function that returns a value.
    std::shared_ptr<LocalizationManager> Loaded(const char* text = TABLE) {
        auto made = std::make_shared<LocalizationManager>(Locale::EN, preferences);
        EXPECT_TRUE(made->Register(std::make_shared<TableProvider>(
                                       "Main", std::map<Locale, std::string>{{Locale::EN, text}}))
                        .IsCompleted());
        return made;
    }

    Engine::Runtime::TestLoop loop;
    // Runs while the fixture is constructed, before SetUp and the test body, so every manager made
    // in a test gets the emptied folder.
    std::shared_ptr<Engine::Prefs::Preferences> preferences = FreshPreferences();
};

// One call of Localize: the key is the whole input, including any words after ":".
struct LookupCase {
    const char* key;
    std::vector<LocalizationParameter> parameters;
    const char* expected;
};

class LookupTest : public LocalizationManagerTest, public ::testing::WithParamInterface<LookupCase> {};

TEST_P(LookupTest, AKeyGivesItsText) {
    auto manager = Loaded();
    Engine::Log::LogCapture log;
    EXPECT_EQ(manager->Localize(GetParam().key, GetParam().parameters), GetParam().expected);
    // The text alone is not enough: a format error also shows a text, so the log has to be free of
    // errors.
    EXPECT_TRUE(log.Texts(Engine::Log::Level::Error).empty());
}

// In "padded", {0,4} right-aligns "ab" to four characters, {1:D3} fills 7 up to "007", and {2:N1}
// groups thousands and rounds 1234.56 to "1,234.6". In "nested" the parameter is itself a
// localization text, so its key "word" is looked up first and "Word" goes between the brackets.
INSTANTIATE_TEST_SUITE_P(
    Keys, LookupTest,
    ::testing::Values(LookupCase{"", {}, ""}, LookupCase{"word", {}, "Word"},
                      // The words after ":" replace the parameters passed in; later pieces are ignored.
                      LookupCase{"greet:A;B", {"x", "y"}, "Hi A and B"},
                      LookupCase{"greet:A;B:C:D", {}, "Hi A and B"},
                      LookupCase{"greet", {"x", 7}, "Hi x and 7"},
                      // Without parameters the stored text is not formatted.
                      LookupCase{"plain", {}, "Plain {0}"}, LookupCase{"zw", {}, "a\u200Bb"},
                      LookupCase{"padded", {"ab", 7, 1234.56}, "<  ab|007|1,234.6>"},
                      LookupCase{"nested", {std::make_shared<const LocalizationText>("word")}, "[Word]"}));

TEST_F(LocalizationManagerTest, AMissingKeyIsLoggedAndShowsTheWholeInput) {
    auto manager = Loaded();
    Engine::Log::LogCapture log;
    // The lookup and the warning use just the part before ":", while the result is the input
    // unchanged, words included.
    EXPECT_EQ(manager->Localize("nope:1;2"), "nope:1;2");
    EXPECT_EQ(log.Texts(Engine::Log::Level::Warning),
              std::vector<std::string>{"EN: no localization for key: nope"});
}

// Texts may come from downloaded content: a placeholder past the arguments or a broken
// brace is logged and shows the stored text, never throws or reads past the arguments.
struct BrokenCase {
    const char* key;
    const char* stored;
    const char* parameters;  // as logged
};

class BrokenFormatTest : public LocalizationManagerTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenFormatTest, ShowsTheStoredTextAfterLoggingTheError) {
    auto manager = Loaded();
    Engine::Log::LogCapture log;
    std::string shown;
    EXPECT_NO_THROW(shown = manager->Localize(GetParam().key, {"x", "y"}));
    EXPECT_EQ(shown, GetParam().stored);
    auto errors = log.Texts(Engine::Log::Level::Error);
    // One failure logs two errors; the test pins the text of the first and only the presence of
    // the second.
    ASSERT_EQ(errors.size(), 2u);
    // The first message joins the stored text and each parameter on a line of its own, for example
    // "Level {9}", then "x", then "y".
    EXPECT_EQ(errors[0],
              std::string("Error in text parameterization: ") + GetParam().stored + GetParam().parameters);
}

// With two parameters, {9} points past the end, "open" and "close" have an unpaired brace, and
// "huge" asks for a width that is refused. In "greet:w:y" the only word is "w", because "y" is a
// later piece, so {1} has no argument and the log lists "w" alone.
INSTANTIATE_TEST_SUITE_P(
    Texts, BrokenFormatTest,
    ::testing::Values(BrokenCase{"bad9", "Level {9}", "\nx\ny"}, BrokenCase{"open", "Level {0", "\nx\ny"},
                      BrokenCase{"close", "Level }", "\nx\ny"},
                      BrokenCase{"huge", "Level {0,99999999}", "\nx\ny"},
                      // One word after ":" for two placeholders, the passed ones ignored.
                      BrokenCase{"greet:w:y", "Hi {0} and {1}", "\nw"}));

TEST_F(LocalizationManagerTest, TablesArrivingLaterLocalizeEveryLocalizableAgain) {
    auto manager = std::make_shared<LocalizationManager>(Locale::EN, preferences);
    auto view = std::make_shared<CountingLocalizable>();
    manager->AddLocalizable(view);
    // Added twice on purpose: the count of 1 further down shows that the manager keeps a
    // localizable once.
    manager->AddLocalizable(view);
    auto provider =
        std::make_shared<TableProvider>("Main", std::map<Locale, std::string>{{Locale::EN, "word = Word"}},
                                        /*deferred*/ true);
    auto registered = manager->Register(provider);
    // Registered again while the first load is pending, so the provider is not recorded yet and a
    // second load starts.
    auto again = manager->Register(provider);
    {
        Engine::Log::LogCapture log;
        // Before any table arrives, a lookup behaves as for an unknown key and returns the key
        // itself.
        EXPECT_EQ(manager->Localize("word"), "word");
        EXPECT_TRUE(log.Contains("EN: no localization for key: word"));
    }
    provider->Release();
    ASSERT_TRUE(registered.IsCompleted());
    ASSERT_TRUE(again.IsCompleted());
    EXPECT_EQ(manager->Localize("word"), "Word");
    // Held once; the second load of the same provider found it recorded and merged nothing.
    EXPECT_EQ(view->count, 1);
    // A second merge would have raised this to 2, and a later Unregister would then leave the key
    // behind.
    EXPECT_EQ(manager->Table().Find("word")->References, 1);
    // Now the provider is recorded, so this call finishes without a load and the count of loads
    // stays at 2.
    ASSERT_TRUE(manager->Register(provider).IsCompleted());
    EXPECT_EQ(provider->loads, 2);
}

TEST_F(LocalizationManagerTest, UnregisteringGivesBackTheKeysOfThatTableOnly) {
    auto manager = std::make_shared<LocalizationManager>(Locale::EN, preferences);
    auto first =
        std::make_shared<TableProvider>("Live", std::map<Locale, std::string>{{Locale::EN, "a = 1\nb = 2"}});
    // Shares the ID "Live" with the first provider, so that unregistering by ID has two tables to
    // drop.
    auto second =
        std::make_shared<TableProvider>("Live", std::map<Locale, std::string>{{Locale::EN, "a = 3"}});
    auto other =
        std::make_shared<TableProvider>("Main", std::map<Locale, std::string>{{Locale::EN, "a = 4"}});
    // Not an empty text, so Parse returns an empty list of keys rather than nothing; the manager
    // does not record such a provider either.
    auto blank =
        std::make_shared<TableProvider>("Blank", std::map<Locale, std::string>{{Locale::EN, " \n "}});
    ASSERT_TRUE(manager->Register(first).IsCompleted());
    ASSERT_TRUE(manager->Register(second).IsCompleted());
    ASSERT_TRUE(manager->Register(other).IsCompleted());
    ASSERT_TRUE(manager->Register(blank).IsCompleted());
    // Three tables define "a", so its count is 3, while the text is that of the first one
    // registered.
    EXPECT_EQ(manager->FindProviders("a").size(), 3u);
    EXPECT_TRUE(manager->FindProviders("zzz").empty());
    EXPECT_EQ(manager->Localize("a"), "1");

    // Drops both "Live" tables: "a" goes from 3 references to 1 and stays, "b" goes from 1 to 0
    // and leaves the table.
    manager->Unregister("Live");
    EXPECT_EQ(manager->Localize("a"), "1");  // the text stays with the key while a table holds it
    EXPECT_EQ(manager->Table().Find("b"), nullptr);
    // Unregistering by provider gives back the last reference of "a", which removes the key.
    manager->Unregister(other);
    EXPECT_EQ(manager->Table().Find("a"), nullptr);
    // A blank table was never recorded, so registering it again loads again.
    ASSERT_TRUE(manager->Register(blank).IsCompleted());
    EXPECT_EQ(blank->loads, 2);
}

TEST_F(LocalizationManagerTest, ALocalizableThatDestroysANeighbourLeavesItUncalled) {
    auto manager = std::make_shared<LocalizationManager>(Locale::EN, preferences);
    std::weak_ptr<CountingLocalizable> neighbour;
    {
        auto killer = std::make_shared<CountingLocalizable>();
        auto victim = std::make_shared<CountingLocalizable>();
        neighbour = victim;
        std::weak_ptr<LocalizationManager> weakManager = manager;
        killer->onLocalize = [weakManager, neighbour] {
            if (auto m = weakManager.lock(); m && !neighbour.expired())
                m->RemoveLocalizable(neighbour.lock());
        };
        // The manager is the only owner of both.
        manager->AddLocalizable(killer);
        manager->AddLocalizable(victim);
    }
    ASSERT_TRUE(manager
                    ->Register(std::make_shared<TableProvider>(
                        "Main", std::map<Locale, std::string>{{Locale::EN, "a = 1"}}))
                    .IsCompleted());
    EXPECT_TRUE(neighbour.expired());
}

TEST_F(LocalizationManagerTest, ApplyReloadsTheTablesInRegistrationOrderAndStoresTheChoice) {
    auto manager = std::make_shared<LocalizationManager>(Locale::EN, preferences);
    // Both tables define "a" in both languages with different texts, so the text shown after the
    // change tells which table was merged first. Only this one carries "time.day".
    auto first = std::make_shared<TableProvider>(
        "One",
        std::map<Locale, std::string>{{Locale::EN, "a = one"}, {Locale::RU, "a = один\ntime.day = {0} д"}});
    auto second = std::make_shared<TableProvider>(
        "Two", std::map<Locale, std::string>{{Locale::EN, "a = two"}, {Locale::RU, "a = два"}});
    ASSERT_TRUE(manager->Register(first).IsCompleted());
    ASSERT_TRUE(manager->Register(second).IsCompleted());
    auto view = std::make_shared<CountingLocalizable>();
    manager->AddLocalizable(view);
    int changes = 0;
    manager->LocaleChanged.Add([&] { ++changes; });

    // Applying the current locale finishes at once, raises no event and stores nothing, so the
    // preferences still hold no choice.
    auto same = manager->Apply(Locale::EN);
    EXPECT_TRUE(same.IsCompleted());
    EXPECT_EQ(changes, 0);
    EXPECT_FALSE(preferences->HasKey("System.Language.Default"));

    auto applied = manager->Apply(Locale::RU);
    ASSERT_TRUE(loop.StepUntil([&] { return applied.IsCompleted(); }, 100));
    EXPECT_EQ(manager->Locale(), Locale::RU);
    // The first table to be merged sets the text, so this also proves that the reload kept the
    // registration order.
    EXPECT_EQ(manager->Localize("a"), "один");
    EXPECT_EQ(manager->FindProviders("a").size(), 2u);
    // Two calls since the view was added, although LocaleChanged is raised once.
    EXPECT_EQ(view->count, 2);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(preferences->GetString("System.Language.Default"), "RU");
    // The table's "time.day" has become the literal for days; TearDown resets it.
    EXPECT_EQ(Core::Common::Time::Literal(Core::Common::TimeInterval::Day), "{0} д");
}

// A localizable that shows one key's text, as a text element does.
struct ShowingLocalizable final : Core::Interface::Localization::ILocalizable {
    // Needs a living manager, which holds here because the manager makes the call. The weak
    // pointer keeps the view from owning it.
    void Localize() override { shown = manager.lock()->Localize("a"); }
    std::weak_ptr<LocalizationManager> manager;
    std::string shown;
};

// A table load still pending when the language changes: as a registration, or as the reload
// of an earlier change. Either way the table ends up loaded in the language chosen last.
class PendingLoadTest : public LocalizationManagerTest, public ::testing::WithParamInterface<bool> {};

TEST_P(PendingLoadTest, ALanguageChangeLoadsTheTableStillLoadingForTheNewLanguage) {
    const bool duringReload = GetParam();
    auto manager = std::make_shared<LocalizationManager>(Locale::EN, preferences);
    auto provider = std::make_shared<TableProvider>(
        "Main",
        std::map<Locale, std::string>{
            {Locale::EN, "a = one"}, {Locale::RU, "a = один"}, {Locale::DE, "a = eins"}},
        /*deferred*/ true);
    auto view = std::make_shared<ShowingLocalizable>();
    view->manager = manager;
    manager->AddLocalizable(view);

    auto registered = manager->Register(provider);
    // Set only in the reload case; the wait below checks duringReload before it asks this task
    // anything.
    Engine::Tasks::Task<> earlier;
    if (duringReload) {
        // Lets the first EN load finish, so that the pending load is the one started by Apply and
        // not the registration.
        provider->Release();
        ASSERT_TRUE(registered.IsCompleted());
        ASSERT_EQ(view->shown, "one");
        earlier = manager->Apply(Locale::RU);
        // Waits until the RU load has been asked for; otherwise the next change could come before
        // there is a pending load to make stale.
        ASSERT_TRUE(loop.StepUntil([&] { return provider->loads == 2; }, 100));
    }
    // The reload case needs a third language, since RU is already the one being loaded.
    const auto last = duringReload ? Locale::DE : Locale::RU;
    auto applied = manager->Apply(last);
    // Nothing has been released since this change, so Apply finishes without waiting for the table
    // that is still loading.
    ASSERT_TRUE(loop.StepUntil([&] { return applied.IsCompleted(); }, 100));
    // The pending load answers in the language it asked for; that table is stale, so the
    // new language's is asked for in its place.
    ASSERT_TRUE(loop.StepUntil(
        [&] {
            // Released on every step, because the load for the new language starts only after the
            // stale one has answered, and it then waits for a release of its own.
            provider->Release();
            return (!duringReload || earlier.IsCompleted()) && registered.IsCompleted();
        },
        100));
    // A registration asks for EN and then RU, which makes 2; the reload case asks for EN, RU and
    // DE, which makes 3.
    EXPECT_EQ(provider->loads, duringReload ? 3 : 2);
    EXPECT_EQ(manager->Localize("a"), duringReload ? "eins" : "один");
    // The view looks up the text only when it is called, so this shows that it was called again
    // after the last table was merged.
    EXPECT_EQ(view->shown, duringReload ? "eins" : "один");
    EXPECT_EQ(manager->FindProviders("a").size(), 1u);
    const auto* entry = manager->Table().Find("a");
    ASSERT_NE(entry, nullptr);
    // A stale table that had been merged and not given back would show up here as a second
    // reference.
    EXPECT_EQ(entry->References, 1);
}

// The parameter false gives the case named Registration and true the one named Reload.
INSTANTIATE_TEST_SUITE_P(Loads, PendingLoadTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Reload" : "Registration"; });

}  // namespace

namespace {

// A localizable that holds the manager it registered with, as a text module does.
struct HoldingLocalizable final : Core::Interface::Localization::ILocalizable {
    void Localize() override { ++calls; }
    // A strong pointer on purpose: if the manager also owned its localizables, the two would keep
    // each other alive.
    std::shared_ptr<LocalizationManager> manager;
    int calls = 0;
};

}  // namespace

// A view that never woke never unregisters: the manager must not keep it (and itself) alive.
TEST_F(LocalizationManagerTest, ALocalizableThatNeverUnregistersIsNotKeptAlive) {
    auto manager = std::make_shared<LocalizationManager>(Locale::EN, preferences);
    std::weak_ptr<LocalizationManager> weakManager = manager;
    std::weak_ptr<HoldingLocalizable> weakView;
    {
        auto view = std::make_shared<HoldingLocalizable>();
        view->manager = manager;
        manager->AddLocalizable(view);
        manager->LocalizeAll();
        // The view is called while something else owns it, so the later silence comes from its end
        // and not from a lost entry.
        EXPECT_EQ(view->calls, 1);
        weakView = view;
    }
    // The block held the only strong pointer to the view, and its end also frees the view's hold
    // on the manager.
    EXPECT_TRUE(weakView.expired());
    manager->LocalizeAll();  // the dropped view is skipped
    // With the view gone this is the last owner, so the manager has to be destroyed here.
    manager.reset();
    EXPECT_TRUE(weakManager.expired());
}
