/*
 * Checks the device layer's static facts and services: data folder, locale, machine facts, display
 * sizes, network state, clipboard and link opening. What they hold lives for the whole process, so
 * a test that installs an override, backend or handler takes it out again before it ends. The
 * checks are EXPECT rather than ASSERT, so a failed one still lets that last step run. Environment
 * variables are put back by ScopedEnv guards instead, when their scope closes.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "Engine/Device/Clipboard.h"
#include "Engine/Device/DataFolder.h"
#include "Engine/Device/Display.h"
#include "Engine/Device/Network.h"
#include "Engine/Device/SystemInfo.h"
#include "Engine/Device/UrlOpener.h"
#include "Engine/Log/LogCapture.h"

using namespace Engine::Device;

namespace {

// Sets an environment variable for one scope and restores it.
class ScopedEnv {
public:
    // A null value unsets the variable, which differs from setting it to an empty string.
    ScopedEnv(const char* name, const char* value) : _name(name) {
        // The old value is copied first, because the pointer from getenv may no longer hold it
        // after setenv or unsetenv.
        if (const char* old = std::getenv(name)) _old = old;
        if (value) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    // Guards on the same name unwind in reverse order, so each puts back what the one before it
    // had set.
    ~ScopedEnv() {
        if (_old) {
            ::setenv(_name, _old->c_str(), 1);
        } else {
            ::unsetenv(_name);
        }
    }

private:
    // Only the pointer is kept, so the name must outlive the guard; the tests pass literals and
    // constants.
    const char* _name;
    // Empty optional means the variable was not set at all, so the destructor unsets it.
    std::optional<std::string> _old;
};

}  // namespace

// Sources are added from the weakest to the strongest, and each new one must win over those still
// set. Path must therefore look at the environment anew on each call.
TEST(DataFolderTest, OverrideThenEnvironmentThenXdgThenHome) {
    ScopedEnv game(DataFolder::EnvironmentVariable, nullptr);
    ScopedEnv xdg("XDG_DATA_HOME", nullptr);
    ScopedEnv home("HOME", "/home/player");
    EXPECT_EQ(DataFolder::Path(), "/home/player/.local/share/cleaner-game");
    {
        ScopedEnv relativeXdg("XDG_DATA_HOME", "relative/data");  // not absolute: ignored
        EXPECT_EQ(DataFolder::Path(), "/home/player/.local/share/cleaner-game");
    }
    ScopedEnv absoluteXdg("XDG_DATA_HOME", "/xdg");
    EXPECT_EQ(DataFolder::Path(), "/xdg/cleaner-game");
    ScopedEnv explicitDir(DataFolder::EnvironmentVariable, "/srv/game-data/");
    // The game's own variable names the folder itself: nothing is appended and the trailing slash
    // stays.
    EXPECT_EQ(DataFolder::Path(), "/srv/game-data/");
    DataFolder::SetPath("/tmp/test-data");
    EXPECT_EQ(DataFolder::Path(), "/tmp/test-data");
    EXPECT_EQ(DataFolder::File("saves/slot1.json"), "/tmp/test-data/saves/slot1.json");
    // Drops only the path given to SetPath, so the variable set above counts again.
    DataFolder::ResetPath();
    EXPECT_EQ(DataFolder::Path(), "/srv/game-data/");
}

TEST(DataFolderTest, FileRefusesPathsThatLeaveTheFolder) {
    // One case for each way to be refused: empty, absolute, climbing out at the start or midway,
    // an empty or "." component, a trailing slash, and backslashes.
    for (const char* bad : {"", "/etc/passwd", "../x", "a/../../x", "a//b", "./a", "a/", "a\\..\\b"}) {
        EXPECT_FALSE(DataFolder::IsSafeRelativePath(bad)) << bad;
        EXPECT_THROW(DataFolder::File(bad), std::invalid_argument) << bad;
    }
    // The explicit length of 3 carries the nul into the view; a plain literal would end at "a".
    EXPECT_FALSE(DataFolder::IsSafeRelativePath(std::string_view("a\0b", 3)));
    // Dots inside a name are allowed, since only a whole component of "." or ".." has a meaning to
    // the file system.
    for (const char* good : {"prefs.json", "queue/q1.txt", "..hidden", "a.b/c..d"}) {
        EXPECT_TRUE(DataFolder::IsSafeRelativePath(good)) << good;
    }
}

TEST(SystemInfoTest, LocaleComesFromTheEnvironment) {
    struct Case {
        const char* posix;
        const char* locale;
    };
    // The encoding or modifier is cut off and "_" becomes "-": "pt_BR.UTF-8" gives "pt-BR". The C
    // and POSIX locales name no language and give an empty text, as do malformed values.
    for (const Case& c :
         {Case{"pt_BR.UTF-8", "pt-BR"}, Case{"de_DE@euro", "de-DE"}, Case{"fr", "fr"}, Case{"C", ""},
          Case{"POSIX", ""}, Case{"C.UTF-8", ""}, Case{"", ""}, Case{"e_X", ""}, Case{"en_US/../x", ""}}) {
        EXPECT_EQ(SystemInfo::LocaleFromPosix(c.posix), c.locale) << c.posix;
    }
    ScopedEnv all("LC_ALL", nullptr);
    ScopedEnv messages("LC_MESSAGES", nullptr);
    // "C" converts to nothing, so the default en-US must appear.
    ScopedEnv lang("LANG", "C");
    EXPECT_EQ(SystemInfo::Locale(), "en-US");
    EXPECT_EQ(SystemInfo::Language(), "en");
    ScopedEnv german("LANG", "de_AT.UTF-8");
    EXPECT_EQ(SystemInfo::Locale(), "de-AT");
    // LANG still says de_AT here, so "ja" shows that LC_ALL comes first.
    ScopedEnv first("LC_ALL", "ja_JP.UTF-8");
    EXPECT_EQ(SystemInfo::Language(), "ja");
}

TEST(SystemInfoTest, ReportsThisMachineAndBuild) {
    EXPECT_EQ(SystemInfo::PlatformName(), "Linux");
    // rfind from position 0 can match only at the start, which makes this a prefix check.
    EXPECT_EQ(SystemInfo::OperatingSystem().rfind("Linux ", 0), 0u);
    EXPECT_FALSE(SystemInfo::Model().empty());
    EXPECT_FALSE(SystemInfo::DeviceName().empty());
    // Processor count and memory vary between machines, so only lower bounds are checked.
    EXPECT_GE(SystemInfo::CpuCount(), 1);
    EXPECT_GT(SystemInfo::MemoryMegabytes(), 0);
    EXPECT_EQ(SystemInfo::AppVersion(), "1.0.0");
    EXPECT_EQ(SystemInfo::AppVersionCode(), 1);
}

TEST(DisplayTest, SafeAreaIsTheWholeScreenUnlessSet) {
    Display::Reset();
    EXPECT_EQ(Display::SafeArea(), (ScreenRect{0, 0, 540, 960}));
    EXPECT_EQ(Display::DisplayWidth(), 540);
    Display::SetScreenSize(1080, 1920);
    EXPECT_EQ(Display::SafeArea(), (ScreenRect{0, 0, 1080, 1920}));
    Display::SetSafeArea(ScreenRect{0, 60, 1080, 1800});
    // An explicit safe area stays as it was set, even when it is now larger than the screen.
    Display::SetScreenSize(720, 1280);
    EXPECT_EQ(Display::SafeArea(), (ScreenRect{0, 60, 1080, 1800}));
    Display::SetSafeArea(std::nullopt);
    EXPECT_EQ(Display::SafeArea(), (ScreenRect{0, 0, 720, 1280}));
    // Display and screen are separate sizes: the display height becomes 1440 while the screen
    // stays 1280 high.
    Display::SetDisplaySize(2560, 1440);
    EXPECT_EQ(Display::DisplayHeight(), 1440);
    EXPECT_EQ(Display::ScreenHeight(), 1280);
    Display::Reset();
    EXPECT_EQ(Display::ScreenWidth(), 540);
}

TEST(NetworkTest, OverrideWinsAndIsReadAtEachUse) {
    Network::SetOverride(Reachability::NotReachable);
    EXPECT_FALSE(Network::IsReachable());
    Network::SetOverride(Reachability::ViaCarrierDataNetwork);
    EXPECT_TRUE(Network::IsReachable());
    Network::SetOverride(std::nullopt);
    // The live answer depends on the machine, so the test only rules out the carrier value that
    // the dropped override had held.
    const Reachability live = Network::CurrentReachability();
    EXPECT_NE(live, Reachability::ViaCarrierDataNetwork);
}

TEST(ClipboardTest, StoresTextInProcessUntilABackendTakesOver) {
    Clipboard::SetText("copied");
    EXPECT_EQ(Clipboard::Text(), "copied");

    std::string system = "from system";
    // Both functions refer to the local string, so the backend must be removed before the test
    // returns.
    Clipboard::SetBackend({[&] { return system; }, [&](const std::string& text) { system = text; }});
    EXPECT_EQ(Clipboard::Text(), "from system");
    Clipboard::SetText("to system");
    EXPECT_EQ(system, "to system");
    Clipboard::ResetBackend();
    // The backend's "to system" never reached the in-process text, which is still there from
    // before.
    EXPECT_EQ(Clipboard::Text(), "copied");
    EXPECT_THROW(Clipboard::SetBackend({}), std::invalid_argument);
}

TEST(UrlOpenerTest, OnlyWebAndMailLinksAreHandedOn) {
    std::vector<std::string> opened;
    // Recording the links keeps the test from starting a real browser.
    UrlOpener::SetHandler([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    Engine::Log::LogCapture log;
    for (const char* good :
         {"https://example.org/a?b=c&d", "HTTP://example.org", "mailto:support@example.org"}) {
        EXPECT_TRUE(UrlOpener::Open(good)) << good;
    }
    for (const char* bad : {"file:///etc/passwd", "-h", "javascript:alert(1)", "https://", "https://a b",
                            "https://a\nb", "market://details?id=x", ""}) {
        EXPECT_FALSE(UrlOpener::Open(bad)) << bad;
    }
    UrlOpener::SetHandler(nullptr);
    EXPECT_EQ(opened.size(), 3u);
    // One warning for each of the eight refused links, and none for the three that were opened.
    EXPECT_EQ(log.Count("[Device] Refused to open URL: "), 8);
}

TEST(UrlOpenerTest, LaunchReportsWhetherTheProgramStarted) {
    // The link reaches the program as a single argument, so the semicolon and what follows are
    // plain text.
    EXPECT_TRUE(UrlOpener::Launch("true", "https://example.org/;rm -rf ~"));
    // A program with a slash is checked as given, and one without is searched for in PATH; both
    // fail before any process is made.
    EXPECT_FALSE(UrlOpener::Launch("/nonexistent/opener", "https://example.org"));
    EXPECT_FALSE(UrlOpener::Launch("no-such-opener-program", "https://example.org"));
}
