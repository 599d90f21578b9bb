/*
 * Keeps a weak link to one leagues run and builds the win screen's row from it. The model
 * registers itself when initialized and unregisters when disposed; in between,
 * TryGetPlaceholderInjection joins the run with the player's name and pictures.
 */
#include "Game/Tournaments/Leagues/LeaguesManager.h"

#include <limits>

#include "Core/Common/Assets/TemplateReference.h"
#include "Engine/Container/Injector.h"
#include "Game/Player/PlayerManager.h"
#include "Game/Tournaments/Leagues/LeaguesModel.h"

namespace Game::Tournaments::Leagues {

LeaguePlaceholderInjection::LeaguePlaceholderInjection(std::shared_ptr<LeaguesModel> leagues,
                                                       std::string nickname, std::string avatar,
                                                       std::string frame, Core::Common::AssetKey key,
                                                       std::string instanceID)
    : UIModuleInjection(std::move(key), Root, std::move(instanceID), std::numeric_limits<int>::max()),
      Leagues(std::move(leagues)),
      Nickname(std::move(nickname)),
      Avatar(std::move(avatar)),
      Frame(std::move(frame)) {}

void LeaguesManager::Inject(Engine::Container::Injector& injector) {
    _player = injector.TryGet<Game::Player::PlayerManager>();
}

void LeaguesManager::Register(const std::shared_ptr<LeaguesModel>& model) {
    // A run that has expired no longer locks, so its slot counts as free and the next run takes
    // it.
    if (!model || _leagues.lock()) return;
    _leagues = model;
}

void LeaguesManager::Unregister(const LeaguesModel* model) {
    // A second run that was refused by Register also unregisters on disposal; the comparison keeps
    // it from removing the run that is held.
    if (auto held = _leagues.lock(); !held || held.get() == model) _leagues.reset();
}

bool LeaguesManager::TryGetPlaceholderInjection(
    std::shared_ptr<LeaguePlaceholderInjection>& injection) const {
    // Cleared first, so that a caller reusing its pointer does not keep an old row when the answer
    // is false.
    injection.reset();
    auto model = _leagues.lock();
    if (!model || model->IsDisposed() || model->Status() != TournamentStatus::Active) return false;
    // Without a player manager the row is still made, with empty name and pictures.
    injection = std::make_shared<LeaguePlaceholderInjection>(
        model, _player ? _player->Nickname() : std::string(),
        _player ? _player->Avatar().Guid().value_or("") : std::string(),
        _player ? _player->Frame().Guid().value_or("") : std::string(),
        Core::Common::AssetKey(Core::Common::TemplateReference(model->Visual().Placeholder())),
        model->Campaign());
    return true;
}

}  // namespace Game::Tournaments::Leagues
