#include "Apps/Game/Composition/Autoplay.h"

#include "Game/JourneyMeta/PlayButton.h"
#include "Game/Quillon/FeatureUnlock/FeatureUnlockWindow.h"
#include "Game/Quillon/LoseScreen.h"
#include "Game/Quillon/LoseScreenModel.h"
#include "Game/Quillon/WinScreen.h"
#include "Game/Quillon/WinScreenModel.h"

#include <fmt/format.h>

#include "Apps/Game/Composition/GameComposition.h"
#include "Core/Items/ConsumablePack.h"
#include "Core/Items/ItemConfig.h"
#include "Core/Items/ItemManager.h"
#include "Core/Rewards/RewardScreen.h"
#include "Engine/Container/Container.h"
#include "Engine/Scene/SceneManager.h"
#include "Game/Interface/Progression/IProgressionManager.h"
#include "Game/Lives/LivesManager.h"
#include "Game/Quillon/QuillonGameplayManager.h"

namespace Apps::Game::Composition {

void Autoplay::Step() {
    // The player takes the rewards a level left stored, as a tap on their screen does.
    for (auto& screen :
         Engine::Scene::SceneManager::Instance().FindObjectsOfType<::Core::Rewards::RewardScreen>())
        if (screen->Shown()) screen->Take();
    // It goes on to the next level from the win screen and tries the same level again from the
    // lose screen, as taps on their buttons do.
    auto& scenes = Engine::Scene::SceneManager::Instance();
    for (auto& screen : scenes.FindObjectsOfType<::Game::Quillon::WinScreen>()) {
        auto model = screen->Model();
        if (model && !model->ResultSource.Task().IsCompleted()) screen->OnNextClick();
    }
    for (auto& screen : scenes.FindObjectsOfType<::Game::Quillon::LoseScreen>()) {
        auto model = screen->Model();
        if (model && !model->Result.Task().IsCompleted()) screen->OnRestartLinkClick();
    }
    // A feature unlocked at the level's start is taken with the window's button.
    for (auto& window : scenes.FindObjectsOfType<::Game::Quillon::FeatureUnlock::FeatureUnlockWindow>())
        if (window->Model()) window->OnCloseClick();
    auto scene = _game->StateContainer();
    if (scene != _scene.lock() || !scene) Finish();
    if (!scene) return;
    _scene = scene;
    // At home it presses the play button once the home screen has settled.
    if (!_game->InTransition() && _pressedIn.lock() != scene) {
        for (auto& button : scenes.FindObjectsOfType<::Game::JourneyMeta::View::PlayButton>()) {
            _pressedIn = scene;
            button->OnClick();
            break;
        }
    }
    auto gameplay = scene->TryResolve<::Game::Quillon::QuillonGameplayManager>();
    if (!gameplay) return;
    _gameplay = gameplay;
    if (gameplay->Outcome()) _outcome = gameplay->Outcome();
    _pilot.Steer(*scene);
}

void Autoplay::Finish() {
    if (_outcome) ++(*_outcome ? _won : _lost);
    _outcome.reset();
    _scene.reset();
    _gameplay.reset();
    _pilot = {};
}

std::string Autoplay::Summary() const {
    auto& project = *_game->Project();
    const auto progression = project.TryResolve<::Game::Interface::Progression::IProgressionManager>();
    const auto lives = project.TryResolve<::Game::Lives::LivesManager>();
    const auto items = project.TryResolve<::Core::Items::ItemManager>();
    const auto config = project.TryResolve<::Core::Items::ItemConfig>();
    long coins = 0;
    if (items && config) {
        if (auto pack = items->Get<::Core::Items::ConsumablePack>(config->Soft)) coins = pack->Amount();
    }
    return fmt::format(R"({{"levels":{},"won":{},"lost":{},"global_level":{},"lives":{},"coins":{}}})",
                       Played(), _won, _lost, progression ? progression->GlobalLevelID() : -1,
                       lives ? lives->CurrentLives() : -1, coins);
}

}  // namespace Apps::Game::Composition
