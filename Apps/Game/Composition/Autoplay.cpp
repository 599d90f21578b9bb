#include "Apps/Game/Composition/Autoplay.h"

#include "Game/Bank/BankWindow.h"
#include "Game/DailyReward/DailyRewardWindow.h"
#include "Game/JourneyMeta/PlayButton.h"
#include "Game/Lives/LivesRestoreWindow.h"
#include "Game/Quillon/FeatureUnlock/FeatureUnlockWindow.h"
#include "Game/Quillon/UI/WinLose/LoseScreen.h"
#include "Game/Quillon/UI/WinLose/LoseScreenModel.h"
#include "Game/Quillon/UI/WinLose/WinScreen.h"
#include "Game/Quillon/UI/WinLose/WinScreenModel.h"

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
#include "Game/Quillon/Manager/QuillonGameplayManager.h"

namespace Apps::Game::Composition {

namespace {

// Frames between two presses of the play button in one home scene (after a refill there).
constexpr long PressInterval = 120;

// A window is tapped once it has shown, as a player sees it.
template <class TWindow>
std::shared_ptr<void> ShownModel(const TWindow& window) {
    auto model = window.Model();
    return model && model->ShowCompletion().IsCompleted() ? model : nullptr;
}

}  // namespace

bool Autoplay::FirstTime(const std::shared_ptr<void>& model) {
    if (!model) return false;
    std::erase_if(_tapped, [](const std::weak_ptr<void>& each) { return each.expired(); });
    for (const auto& each : _tapped)
        if (!each.owner_before(model) && !model.owner_before(each)) return false;
    _tapped.emplace_back(model);
    return true;
}

void Autoplay::TapWindows() {
    auto& scenes = Engine::Scene::SceneManager::Instance();
    // The player takes the rewards a level left stored, as a tap on their screen does.
    for (auto& screen : scenes.FindObjectsOfType<::Core::Rewards::RewardScreen>())
        if (screen->Shown()) screen->Take();
    // It goes on to the next level from the win screen and tries the same level again from the
    // lose screen, as taps on their buttons do.
    for (auto& screen : scenes.FindObjectsOfType<::Game::Quillon::WinScreen>()) {
        auto model = screen->Model();
        if (model && !model->ResultSource.Task().IsCompleted()) screen->OnNextClick();
    }
    for (auto& screen : scenes.FindObjectsOfType<::Game::Quillon::LoseScreen>()) {
        auto model = screen->Model();
        if (model && !model->Result.Task().IsCompleted()) screen->OnRestartLinkClick();
    }
    // A feature unlocked at the level's start is taken with the window's button, once it has
    // shown and only once: the window hides over a few frames.
    for (auto& window : scenes.FindObjectsOfType<::Game::Quillon::FeatureUnlock::FeatureUnlockWindow>())
        if (FirstTime(ShownModel(*window))) window->OnCloseClick();
    // The day's daily reward window that opens by itself at home is closed again.
    for (auto& window : scenes.FindObjectsOfType<::Game::DailyReward::DailyRewardWindow>())
        if (FirstTime(ShownModel(*window))) window->OnCloseClick();
    // Out of lives: the refill is paid in the restore window.
    for (auto& window : scenes.FindObjectsOfType<::Game::Lives::LivesRestoreWindow>()) {
        if (!FirstTime(ShownModel(*window))) continue;
        ++_refills;
        window->RestoreLives();
    }
    // The payment failed: the shop sells nothing that pays for lives, so it is closed again
    // and the restore window comes back.
    for (auto& window : scenes.FindObjectsOfType<::Game::Bank::BankWindow>())
        if (FirstTime(ShownModel(*window))) window->OnBackButton();
}

void Autoplay::PressPlay(const std::shared_ptr<Engine::Container::Container>& scene) {
    if (_game->InTransition()) return;
    if (_pressedIn.lock() == scene) {
        // Pressed here before: again only once lives are back and the last press settled.
        const auto lives = _game->Project()->TryResolve<::Game::Lives::LivesManager>();
        if (!lives || !lives->HasLives() || _frame - _pressedAt < PressInterval) return;
    }
    for (auto& button :
         Engine::Scene::SceneManager::Instance().FindObjectsOfType<::Game::JourneyMeta::View::PlayButton>()) {
        _pressedIn = scene;
        _pressedAt = _frame;
        _fromHome = true;
        button->OnClick();
        break;
    }
}

void Autoplay::Step() {
    ++_frame;
    TapWindows();
    auto scene = _game->StateContainer();
    if (scene != _scene.lock() || !scene) Finish();
    if (!scene) return;
    _scene = scene;
    auto gameplay = scene->TryResolve<::Game::Quillon::QuillonGameplayManager>();
    if (!gameplay) {
        // At home it presses the play button once the home screen has settled.
        PressPlay(scene);
        return;
    }
    if (!_gameplay.lock()) {
        _levelFromHome = _fromHome;
        _fromHome = false;
    }
    _gameplay = gameplay;
    if (gameplay->Outcome()) _outcome = gameplay->Outcome();
    _pilot.Steer(*scene);
}

void Autoplay::Finish() {
    if (_outcome) {
        ++(*_outcome ? _won : _lost);
        if (_levelFromHome) ++_playedFromHome;
    }
    _outcome.reset();
    _levelFromHome = false;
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
    long gems = 0;
    if (items && config) {
        if (auto pack = items->Get<::Core::Items::ConsumablePack>(config->Soft)) coins = pack->Amount();
        if (auto pack = items->Get<::Core::Items::ConsumablePack>(config->Hard)) gems = pack->Amount();
    }
    return fmt::format(
        R"({{"levels":{},"won":{},"lost":{},"global_level":{},"lives":{},"coins":{},"gems":{},"played_from_home":{},"refills":{}}})",
        Played(), _won, _lost, progression ? progression->GlobalLevelID() : -1,
        lives ? lives->CurrentLives() : -1, coins, gems, _playedFromHome, _refills);
}

}  // namespace Apps::Game::Composition
