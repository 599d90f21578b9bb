// The rate-us and tech-support windows over the shipped content, opened as the developer
// cheat opens them: offline rating records nothing, declining offers support.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Apps/Game/Composition/Tests/ComposedGame.h"
#include "Core/Admin/Button.h"
#include "Core/Admin/CheatList.h"
#include "Core/Admin/Group.h"
#include "Core/Analytics/QAN.h"
#include "Core/Analytics/Testing/LoggedEvents.h"
#include "Core/Interface/Profile/IProfileManager.h"
#include "Core/UI/Windows/AlertWindow.h"
#include "Core/UI/Windows/WindowManager.h"
#include "Engine/Device/Network.h"
#include "Engine/Sdk/SupportDesk.h"
#include "Engine/UI/Text.h"
#include "Game/Interface/GameFlow/IGameStateGateway.h"
#include "Game/Interface/Progression/IProgressionManager.h"
#include "Game/RateUs/RateUsAdmin.h"
#include "Game/RateUs/RateUsProfile.h"
#include "Game/RateUs/RateUsSettings.h"
#include "Game/RateUs/RateUsWindow.h"

namespace {

using Apps::Game::Composition::Testing::OpenWindow;

std::string Property(const Core::Analytics::Testing::LoggedEvent& event, const std::string& name) {
    for (const auto& parameter : event.parameters)
        if (parameter.name == name) return parameter.value;
    return "<none>";
}

TEST(RateUsTest, OfflineRatingRecordsNothingAndDecliningOffersSupport) {
    Apps::Game::Composition::Testing::ComposedGame play("rate-us");
    auto& loop = play.loop;
    ASSERT_TRUE(loop.StepUntil([&] { return play.game->Started(); }));
    auto progression = play.Get<::Game::Interface::Progression::IProgressionManager>();
    for (int level = 0; level < 10; ++level) progression->LevelWin(true);
    play.Get<::Game::Interface::GameFlow::IGameStateGateway>()->EnterMeta();
    ASSERT_TRUE(
        loop.StepUntil([&] { return play.game->StateName() == "MetaState" && !play.game->InTransition(); }));

    // The cheat's button, as the admin build's panel runs it.
    ::Game::RateUs::RateUsAdmin admin;
    // This admin object is made by hand and not resolved from the container, so it is handed the
    // window manager and settings before its cheats are asked for.
    admin.Set(play.Get<Core::UI::WindowManager>(), play.Get<::Game::RateUs::RateUsSettings>());
    auto lists = admin.Cheats();
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists[0].Header(), "Debug");
    // The button sits two levels down: the first list holds a group, and the group holds the
    // button. A cast to the wrong type gives null, which the asserts catch before use.
    auto group = std::dynamic_pointer_cast<Core::Admin::Group>(lists[0].Cheats().at(0));
    ASSERT_NE(group, nullptr);
    auto button = std::dynamic_pointer_cast<Core::Admin::Button>(group->Cheats().at(0));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->Label(), "Show Rate Us");
    EXPECT_EQ(button->Execute({}), Core::Admin::CheatAction::Hide);

    std::shared_ptr<::Game::RateUs::RateUsWindow> window;
    ASSERT_TRUE(
        loop.StepUntil([&] { return (window = OpenWindow<::Game::RateUs::RateUsWindow>()) != nullptr; }));
    auto profile =
        play.Get<Core::Interface::Profile::IProfileManager>()->Get<::Game::RateUs::RateUsProfile>();
    // The profile already holds this show when the event reports its number: one entry here, and
    // "1" in number_show below.
    EXPECT_EQ(profile->Shows().size(), 1u);
    Core::Analytics::Testing::LoggedEvents logged(play.Get<Core::Analytics::QAN>());
    ASSERT_EQ(logged.EventsNamed("rate_us_show").size(), 1u);
    EXPECT_EQ(Property(logged.EventsNamed("rate_us_show")[0], "number_show"), "1")
        << "the show counts itself";
    EXPECT_EQ(Property(logged.EventsNamed("rate_us_show")[0], "source"), "admin");

    // Offline: the no-internet alert over it, nothing recorded.
    Engine::Device::Network::SetOverride(Engine::Device::Reachability::NotReachable);
    // The network override is static state, so it spans just the rating and the wait for the
    // alert.
    window->Rate();
    std::shared_ptr<Core::UI::AlertWindow> alert;
    // An EXPECT, not an ASSERT, because a failed ASSERT would leave the test here and skip the
    // reset of the network override on the next line. The null check follows once the override is
    // cleared.
    EXPECT_TRUE(loop.StepUntil([&] { return (alert = OpenWindow<Core::UI::AlertWindow>()) != nullptr; }));
    Engine::Device::Network::SetOverride(std::nullopt);
    ASSERT_NE(alert, nullptr);
    // The view holds its title weakly, so it is locked and checked before the text is read.
    ASSERT_NE(alert->Views().title.lock(), nullptr);
    EXPECT_EQ(alert->Views().title.lock()->Target()->GetText(), "No connection");
    EXPECT_FALSE(profile->IsRated());
    EXPECT_TRUE(logged.EventsNamed("rate_us_rate").empty());
    alert->Hide().Forget();
    alert.reset();
    // Compares the instances, so a rate-us window closed and opened again would not pass.
    EXPECT_EQ(OpenWindow<::Game::RateUs::RateUsWindow>(), window) << "the rate-us window stays";

    // "Later": skipped, hidden, then the offer to contact support, which opens a ticket.
    logged.ClearEvents();
    window->Later();
    std::vector<std::string> names;
    // The events are read without a step in between, so the skip and then the hide must be logged
    // inside Later. More events may follow them, hence the check for at least two.
    for (const auto& event : logged.Events()) names.push_back(event.name);
    ASSERT_GE(names.size(), 2u);
    EXPECT_EQ(names[0], "rate_us_skip");
    EXPECT_EQ(names[1], "rate_us_hide");
    window.reset();
    std::shared_ptr<::Game::RateUs::TechSupportWindow> support;
    ASSERT_TRUE(loop.StepUntil(
        [&] { return (support = OpenWindow<::Game::RateUs::TechSupportWindow>()) != nullptr; }));
    // The rate-us window must be gone by the time the support window is found; the two do not
    // overlap.
    EXPECT_EQ(OpenWindow<::Game::RateUs::RateUsWindow>(), nullptr);
    ASSERT_EQ(logged.EventsNamed("rate_us_support_show").size(), 1u);
    support->ConnectToSupport();
    auto desk = play.Get<Engine::Sdk::SupportDesk>();
    // The ticket is requested within ConnectToSupport itself, as no step has run since the call.
    ASSERT_EQ(desk->Calls().size(), 1u);
    EXPECT_EQ(desk->Calls()[0], "CreateTicket");
    ASSERT_EQ(logged.EventsNamed("rate_us_support_chat").size(), 1u);
    // The source given when the cheat opened the rate-us window is carried on to the support
    // window's event.
    EXPECT_EQ(Property(logged.EventsNamed("rate_us_support_chat")[0], "source"), "admin");
    support.reset();
    // Nothing in the test hides this window, so asking for support has to close it.
    EXPECT_TRUE(loop.StepUntil([&] { return OpenWindow<::Game::RateUs::TechSupportWindow>() == nullptr; }));
}

}  // namespace
