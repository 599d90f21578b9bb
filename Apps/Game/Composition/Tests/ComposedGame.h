#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "Apps/Game/Composition/GameComposition.h"
#include "Apps/Game/Composition/Tests/LevelInGame.h"
#include "Apps/Game/Composition/Tests/ShippedHost.h"
#include "Core/ActionQueue/ActionQueue.h"
#include "Core/Localization/LocalizationModule.h"
#include "Core/Quorrel/ServerConfig.h"
#include "Core/UI/Windows/AlertWindow.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Device/DataFolder.h"
#include "Engine/Host/EngineHost.h"
#include "Engine/Log/LogCapture.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/UI/Text.h"
#include "Game/Battlepass/UI/BattlepassMainScreen.h"
#include "Game/DailyQuest/DailyQuestWindow.h"
#include "Game/DailyReward/DailyRewardWindow.h"
#include "Game/Interface/GameFlow/IGameStateGateway.h"
#include "Game/Tournaments/Sprints/UI/SprintsWelcomeWindow.h"
#include "Game/Winstreak/UI/WinstreakWelcomeWindow.h"

namespace Apps::Game::Composition::Testing {

// The first live object of a type in the scenes, or null.
template <class T>
std::shared_ptr<T> FirstOfType() {
    for (auto& each : Engine::Scene::SceneManager::Instance().FindObjectsOfType<T>()) return each;
    return nullptr;
}

// A window of the type that has shown and is not hiding, or null.
template <class TWindow>
std::shared_ptr<TWindow> OpenWindow() {
    for (auto& window : Engine::Scene::SceneManager::Instance().FindObjectsOfType<TWindow>()) {
        auto model = window->Model();
        if (model && model->ShowCompletion().IsCompletedSuccessfully() &&
            !model->HideInitiation().IsCompleted())
            return window;
    }
    return nullptr;
}

// Closes the daily reward window that the day's first home visit opens by itself, once it
// has shown, as the player would; true when it showed.
inline bool CloseDailyRewardWindow(Engine::Runtime::TestLoop& loop) {
    std::shared_ptr<::Game::DailyReward::DailyRewardWindow> window;
    if (!loop.StepUntil(
            [&] { return (window = OpenWindow<::Game::DailyReward::DailyRewardWindow>()) != nullptr; }))
        return false;
    window->OnCloseClick();
    window.reset();
    return loop.StepUntil([] { return OpenWindow<::Game::DailyReward::DailyRewardWindow>() == nullptr; });
}

// Answers "Play again" on the alert that a retry costing the life in play shows first.
inline void ConfirmRestart(Engine::Runtime::TestLoop& loop) {
    std::shared_ptr<Core::UI::AlertWindow> alert;
    ASSERT_TRUE(loop.StepUntil([&] { return (alert = OpenWindow<Core::UI::AlertWindow>()) != nullptr; }))
        << "the retry asks first";
    auto title = alert->Views().title.lock();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->Target()->GetText(), "Restart the level? You will lose a life.");
    alert->Confirm();  // "Play again"
}

// The game as it ships, started in a fresh data folder of its own, its log captured; shut
// down and the data folder given back at the end. A given mixer replaces the host's;
// `servers` makes the server configuration (one over the data folder's preferences); none
// gives the game no server rows; `keep` starts over the data folder of an earlier run (a restart).
struct ComposedGame {
    using Servers = std::function<std::shared_ptr<Core::Quorrel::ServerConfig>()>;

    // Drawn in a hidden window on SDL's dummy drivers, for the tests that read the picture;
    // the host is then stepped (`StepHost*`) rather than the test loop.
    struct InHiddenWindow {};

    explicit ComposedGame(const std::string& data,
                          std::shared_ptr<Engine::Audio::IAudioBackend> mixer = nullptr,
                          const Servers& servers = nullptr, bool keep = false)
        : ComposedGame(data, std::move(mixer), servers, false, keep) {}
    ComposedGame(const std::string& data, InHiddenWindow, const Servers& servers = nullptr)
        : ComposedGame(data, nullptr, servers, true, false) {}
    ~ComposedGame() {
        loop.Loop().Events().Quit.Invoke();
        game->Shutdown();
        Engine::Device::DataFolder::ResetPath();
    }
    ComposedGame(const ComposedGame&) = delete;
    ComposedGame& operator=(const ComposedGame&) = delete;

    template <class T>
    std::shared_ptr<T> Get() const {
        return game->Project()->Resolve<T>();
    }

    // Steps the test loop until the game has started and no change of state runs (one asked
    // meanwhile is refused); false when that did not come.
    bool StepUntilSettled() {
        return loop.StepUntil([&] { return game->Started() && !game->InTransition(); });
    }
    // Steps until the game is home and no change of state runs; false when that did not come.
    bool StepUntilHome() {
        return loop.StepUntil([&] { return game->StateName() == "MetaState" && !game->InTransition(); });
    }
    // Asks for home once the game has settled; true when it is there and no change of state
    // runs.
    bool EnterHome() {
        if (!StepUntilSettled()) return false;
        Get<::Game::Interface::GameFlow::IGameStateGateway>()->EnterMeta();
        return StepUntilHome();
    }
    // Enters home and closes, as the player would and as each shows, the windows a day's
    // visit opens there by itself: the daily reward, the day's quests and, under staging, the
    // win streak's welcome, the season pass's screen and the sprint's welcome; true once the visit's queue
    // has run what it queued and none of them is left open. `each` runs every frame before the closing, for a
    // test that reads a window before it goes.
    bool EnterHomeAndCloseTheDaysWindows(const std::function<void()>& each = {}) {
        if (!EnterHome()) return false;
        auto queue = Get<Core::ActionQueue::ActionQueue>();
        return loop.StepUntil([&] {
            if (each) each();
            bool open = false;
            if (auto window = OpenWindow<::Game::DailyReward::DailyRewardWindow>()) {
                window->OnCloseClick();
                open = true;
            }
            if (auto window = OpenWindow<::Game::DailyQuest::DailyQuestWindow>()) {
                if (!window->InAnimation()) window->OnCloseClick();
                open = true;
            }
            if (auto window = OpenWindow<::Game::Winstreak::WinstreakWelcomeWindow>()) {
                window->OnCloseClick();
                open = true;
            }
            if (auto window = OpenWindow<::Game::Battlepass::BattlepassMainScreen>()) {
                window->OnCloseClick();
                open = true;
            }
            if (auto window = OpenWindow<::Game::Tournaments::Sprints::SprintsWelcomeWindow>()) {
                window->OnCloseClick();
                open = true;
            }
            return !open && !queue->IsHeld() && !queue->IsDraining();
        });
    }
    // Steps the windowed host until the game has started; false when it did not.
    bool StepHostUntilStarted() {
        Engine::Runtime::StepUntil([&] { return game->Started(); }, [&] { host->Step(); });
        return game->Started();
    }
    // Steps the windowed host until the first level plays: its gameplay manager, or null.
    std::shared_ptr<::Game::Quillon::QuillonGameplayManager> StepHostUntilLevel() {
        std::shared_ptr<::Game::Quillon::QuillonGameplayManager> gameplay;
        Engine::Runtime::StepUntil([&] { return gameplay && gameplay->IsStarted(); },
                                   [&] {
                                       host->Step();
                                       if (game->Started()) gameplay = Level(*game);
                                   });
        return gameplay && gameplay->IsStarted() ? gameplay : nullptr;
    }

    Engine::Runtime::TestLoop loop;
    Engine::Log::LogCapture log;
    std::unique_ptr<Engine::Host::EngineHost> host;
    std::shared_ptr<Engine::Audio::AudioSystem> audio;
    std::shared_ptr<GameComposition> game;

private:
    ComposedGame(const std::string& data, std::shared_ptr<Engine::Audio::IAudioBackend> mixer,
                 const Servers& servers, bool hiddenWindow, bool keep) {
        if (keep) {
            Engine::Device::DataFolder::SetPath(Engine::Testing::ScratchFolder() / data);
        } else {
            UseFreshDataFolder(data);
        }
        Engine::Scene::SceneManager::Instance().Reset();
        if (hiddenWindow) {
            setenv("SDL_VIDEODRIVER", "dummy", 1);
            setenv("SDL_AUDIODRIVER", "dummy", 1);
        }
        host = ShippedHost(hiddenWindow);
        audio = mixer ? Engine::Audio::AudioSystem::Create(std::move(mixer)) : host->Audio();
        game = GameComposition::Build(servers ? servers() : nullptr, audio);
        game->Start();
    }
};

}  // namespace Apps::Game::Composition::Testing
