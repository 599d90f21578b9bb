// The home screen's settings button opens the settings window over the home HUD, drawn in the
// SDL2 window.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "Apps/Game/Composition/GameComposition.h"
#include "Apps/Game/Composition/Tests/ComposedGame.h"
#include "Apps/Game/Composition/Tests/ShippedHost.h"
#include "Core/Common/Device/BuildConstants.h"
#include "Core/Interface/Advert/IConsentManager.h"
#include "Core/Interface/Audio/IAudioManager.h"
#include "Core/Interface/Haptic/IHapticManager.h"
#include "Core/Interface/Profile/IProfileManager.h"
#include "Core/UI/Notices/TextNotice.h"
#include "Core/UI/StateViews/StateViewContainer.h"
#include "Core/UI/Windows/UITutorialLocker.h"
#include "Engine/Container/Container.h"
#include "Engine/Device/Clipboard.h"
#include "Engine/Host/EngineHost.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Runtime/WorkerWait.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Testing/ScreenshotFrame.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Game/Interface/GameFlow/IGameStateGateway.h"
#include "Game/Quillon/UI/Settings/CoreSettingsWindow.h"
#include "Game/Settings/SettingsButton.h"
#include "Game/Settings/SettingsWindow.h"

namespace {

using Apps::Game::Composition::GameComposition;
using Apps::Game::Composition::Testing::OpenWindow;
using Engine::Render::Rgba8;
using Engine::Testing::Near;

// Gives the text of the first object with this name, or an empty string when there is none.
std::string TextOf(const std::shared_ptr<Engine::Scene::GameObject>& root, const std::string& name) {
    for (auto& text : root->GetComponentsInChildren<Engine::UI::Text>(true))
        if (text->GetGameObject()->Name() == name) return text->GetText();
    return {};
}

// Looks through the whole window, so a name has to be unique among its state containers for the
// first match to be the right one.
std::shared_ptr<Core::UI::StateViewContainer> StateOf(const std::shared_ptr<Engine::Scene::GameObject>& root,
                                                      const std::string& name) {
    for (auto& container : root->GetComponentsInChildren<Core::UI::StateViewContainer>(true))
        if (container->GetGameObject()->Name() == name) return container;
    return nullptr;
}

// Runs in a hidden window instead of headless because the end result is checked in pixels. That is
// also why the host is stepped here and not a bare loop: the host draws the frames that the
// screenshot reads.
TEST(HomeSettingsTest, TheHomeSettingsButtonOpensTheSettingsWindowOverTheHUD) {
    Apps::Game::Composition::Testing::ComposedGame composed(
        "home-settings", Apps::Game::Composition::Testing::ComposedGame::InHiddenWindow{});
    auto& host = composed.host;
    auto& game = composed.game;
    // Without a real window there is nothing to capture, so the test stops here rather than
    // failing later on colours.
    ASSERT_FALSE(host->Headless());
    ASSERT_TRUE(composed.StepHostUntilStarted());
    auto& project = *game->Project();
    project.Resolve<::Game::Interface::GameFlow::IGameStateGateway>()->EnterMeta();
    // The result of the wait is not looked at; the assertion on the state's name that follows
    // reports a wait that ran out.
    Engine::Runtime::StepUntil([&] { return game->StateName() == "MetaState" && !game->InTransition(); },
                               [&] { host->Step(); });
    ASSERT_EQ(game->StateName(), "MetaState");

    auto buttons =
        Engine::Scene::SceneManager::Instance().FindObjectsOfType<::Game::Settings::SettingsButton>();
    ASSERT_EQ(buttons.size(), 1u);
    auto button = buttons.front()->GetGameObject()->GetComponent<Engine::UI::Button>();
    // A tutorial step holding the input keeps the window shut (the locker shows its notice).
    auto locker = project.Resolve<Core::UI::UITutorialLocker>();
    // The lock is in place before the tap, and the same button is tapped again once it is lifted.
    // The window opening the second time shows that the lock, and not a dead button, kept it shut.
    locker->AddLock("tutorial");
    button->OnClick().Invoke();
    // A window that stays shut gives no event to wait for, so it gets 30 frames in which it could
    // have appeared.
    for (int i = 0; i < 30; ++i) host->Step();
    EXPECT_TRUE(
        Engine::Scene::SceneManager::Instance().FindObjectsOfType<::Game::Settings::SettingsWindow>().empty())
        << "locked by the tutorial";
    locker->RemoveLock("tutorial");

    button->OnClick().Invoke();
    // The button is not needed again, so the pointers to it are dropped before the window is
    // awaited.
    button.reset();
    buttons.clear();
    std::shared_ptr<::Game::Settings::SettingsWindow> window;
    // The condition also stores what it finds, so the window is at hand as soon as the wait ends
    // and stays null if it never opens.
    Engine::Runtime::StepUntil(
        [&] { return (window = OpenWindow<::Game::Settings::SettingsWindow>()) != nullptr; },
        [&] { host->Step(); });
    ASSERT_NE(window, nullptr);
    // The cast has to give null: a window found as the general settings type could also be the
    // level's one, which would pass the check above.
    EXPECT_EQ(std::dynamic_pointer_cast<::Game::Quillon::CoreSettingsWindow>(window), nullptr)
        << "the home's own window, not the level's";
    auto root = window->GetGameObject();
    for (auto& button : root->GetComponentsInChildren<Engine::UI::Button>(true))
        EXPECT_NE(button->GetGameObject()->Name(), "Retry") << "no level to retry at home";
    // Lets the opening settle before the texts are read and the picture is taken.
    for (int i = 0; i < 30; ++i) host->Step();

    // The shipped texts, and the music switch showing the audio service's choice.
    std::string title;
    for (auto& text : root->GetComponentsInChildren<Engine::UI::Text>(true))
        if (text->GetGameObject()->Name() == "Title") title = text->GetText();
    EXPECT_EQ(title, "Settings");
    // Read from the service, so the test holds whether music starts on or off. The same value
    // later picks the colour expected of the switch in the screenshot.
    const bool music = project.Resolve<Core::Interface::Audio::IAudioManager>()->Music();
    std::shared_ptr<Core::UI::StateViewContainer> musicSwitch;
    for (auto& container : root->GetComponentsInChildren<Core::UI::StateViewContainer>(true))
        if (container->GetGameObject()->Name() == "Music") musicSwitch = container;
    ASSERT_NE(musicSwitch, nullptr);
    EXPECT_EQ(musicSwitch->State(), music ? "On" : "Off");

    // The player's id, the build's version, and the privacy section by the consent service.
    const auto userId = project.Resolve<Core::Interface::Profile::IProfileManager>()->UserID();
    EXPECT_FALSE(userId.empty());
    EXPECT_EQ(TextOf(root, "Value"), userId);
    // The version and the build number are joined by a dot: version 1.2 with build 34 reads
    // "Version 1.2.34".
    EXPECT_EQ(TextOf(root, "Version"), "Version " + Core::Common::BuildConstants::ApplicationVersion() + "." +
                                           std::to_string(Core::Common::BuildConstants::BundleVersionCode()));
    // The expected section follows the consent service's answer, so the test does not depend on
    // which one applies where it runs.
    const bool consent = project.Resolve<Core::Interface::Advert::IConsentManager>()->IsConsentRequired();
    ASSERT_NE(StateOf(root, "Privacy"), nullptr);
    EXPECT_EQ(StateOf(root, "Privacy")->State(), consent ? ::Game::Settings::SettingsWindow::Gdpr
                                                         : ::Game::Settings::SettingsWindow::NotRestricted);
    // The vibration switch shows only where the device can vibrate. The result is kept because the
    // extra row moves the points sampled in the screenshot.
    const bool haptics = StateOf(root, "Haptic")->GetGameObject()->ActiveSelf();
    EXPECT_EQ(haptics, project.Resolve<Core::Interface::Haptic::IHapticManager>()->IsAvailable());

    auto shot = Engine::Testing::Capture(*host, "home-settings-window.png");
    ASSERT_TRUE(host->ScreenshotWritten());
    ASSERT_TRUE(shot.Valid());
    // The reference 1080 x 1920 at half size: the panel of 440 wide in the middle, as tall as
    // its rows (35 taller with the vibration switch), its purple title band along the top, the
    // music switch's pill on the right of its first row (green when on, grey when off, its
    // knob's end white), the blue privacy and contact buttons under the switches, the home HUD
    // dimmed around it.
    const int top = haptics ? 185 : 220;
    const int below = top + (haptics ? 70 : 0);
    // A panel 440 wide centred in a picture 540 wide runs from 50 to 490, so x 70 is just inside
    // its left edge. The row is 635 with the vibration switch and 600 without it.
    EXPECT_TRUE(Near(shot.At(70, below + 380), Rgba8::FromHex("#FFFFFF"), 20)) << "the panel";
    EXPECT_TRUE(Near(shot.At(160, top + 40), Rgba8::FromHex("#5A4FCF"))) << "the band";
    // The first row is above the vibration switch, so it is measured from the top: 310 with that
    // switch, 345 without it.
    EXPECT_TRUE(Near(shot.At(392, top + 125), Rgba8::FromHex(music ? "#3DC25B" : "#B8BCCF")))
        << "the music track";
    EXPECT_TRUE(Near(shot.At(music ? 438 : 392, top + 125), Rgba8::FromHex("#FFFFFF"), 20)) << "the knob";
    EXPECT_TRUE(Near(shot.At(150, below + 279), Rgba8::FromHex("#3D8BFF"))) << "the privacy policy";
    EXPECT_TRUE(Near(shot.At(150, below + 345), Rgba8::FromHex("#3D8BFF"))) << "the contact link";
    // At x 20 the point lies left of the panel, which begins at 50. The three channels together
    // must stay under 330, an average of 110 each.
    const auto outside = shot.At(20, 150);
    EXPECT_LT(outside.r + outside.g + outside.b, 3 * 110) << "the dimmed home screen";

    // A tap on the id copies it and says so.
    Engine::Device::Clipboard::SetText("");
    // If no button had this name the loop would end silently; the flag turns that into a failure
    // of its own.
    bool tapped = false;
    for (auto& button : root->GetComponentsInChildren<Engine::UI::Button>(true))
        if (button->GetGameObject()->Name() == "UserId") {
            button->OnClick().Invoke();
            tapped = true;
        }
    EXPECT_TRUE(tapped);
    EXPECT_EQ(Engine::Device::Clipboard::Text(), userId);
    std::string notice;
    Engine::Runtime::StepUntil(
        [&] {
            // Searches every text in each notice for the exact wording. If it never shows, the
            // string stays empty and the comparison after the wait reports it.
            for (auto& shown :
                 Engine::Scene::SceneManager::Instance().FindObjectsOfType<Core::UI::TextNotice>())
                for (auto& text : shown->GetGameObject()->GetComponentsInChildren<Engine::UI::Text>(true))
                    if (text->GetText() == "ID copied") notice = text->GetText();
            return !notice.empty();
        },
        [&] { host->Step(); });
    EXPECT_EQ(notice, "ID copied");

    window.reset();
}

}  // namespace
