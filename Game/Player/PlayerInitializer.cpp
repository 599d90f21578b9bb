/*
 * Fills in the identity of a player profile: nickname first, then avatar, then frame. Inject or
 * Set must supply the parts before Initialize runs. The nickname and the picks only fill gaps,
 * while the initial grants are applied on each call for every configuration that exists.
 */
#include "Game/Player/PlayerInitializer.h"

#include <fmt/format.h>

#include "Core/Interface/Profile/IProfileManager.h"
#include "Core/Items/ItemManager.h"
#include "Core/Items/TransactionSource.h"
#include "Engine/Container/Injector.h"
#include "Engine/Log/Log.h"
#include "Engine/Random/Random.h"
#include "Game/Player/PlayerItemConfig.h"
#include "Game/Player/PlayerManager.h"

namespace Game::Player {
namespace {

using Core::Interface::Items::ItemReference;

// Grants the configuration's initial packs; the pick of a first item happens whatever the
// grant's outcome. Nothing to pick leaves the item unset.
std::optional<ItemReference> GrantAndPick(Core::Items::ItemManager& items, const PlayerItemConfig& config,
                                          const ItemReference& current) {
    const auto transaction = std::make_shared<Core::Items::Transaction>(
        Core::Interface::Items::TransactionType::Free, config.InitialItems,
        Core::Items::TransactionSource::INITIAL);
    if (!items.Apply(transaction))
        Engine::Log::Warning("[PlayerInitializer] The initial grant of the player's items was refused");
    // A look already chosen is kept. The empty list is ruled out here too, because the draw below
    // needs at least one pack.
    if (current.RuntimeKeyIsValid() || config.InitialItems.empty()) return std::nullopt;
    const int index = Engine::Random::Range(0, static_cast<int>(config.InitialItems.size()));
    const auto& pack = config.InitialItems[static_cast<std::size_t>(index)];
    // A null entry in the list can be drawn; the look then stays unset rather than another pack
    // being tried.
    if (!pack) return std::nullopt;
    return pack->Reference();
}

}  // namespace

void PlayerInitializer::Inject(Engine::Container::Injector& injector) {
    // Initialize uses these three without a null check; only the two configurations below may be
    // missing.
    _parts.profileManager = injector.Get<Core::Interface::Profile::IProfileManager>();
    _parts.playerManager = injector.Get<PlayerManager>();
    _parts.itemManager = injector.Get<Core::Items::ItemManager>();
    _parts.avatars = injector.TryGet<AvatarConfig>();
    _parts.frames = injector.TryGet<FrameConfig>();
}

void PlayerInitializer::Initialize() {
    auto& player = *_parts.playerManager;
    // The generated name depends on the user id, so the profile manager must already know it at
    // this point.
    if (player.Nickname().empty())
        player.SetNickname(player.GenerateNickname(_parts.profileManager->UserID()));
    if (_parts.avatars)
        if (auto avatar = GrantAndPick(*_parts.itemManager, *_parts.avatars, player.Avatar()))
            player.SetAvatar(std::move(*avatar));
    if (_parts.frames)
        if (auto frame = GrantAndPick(*_parts.itemManager, *_parts.frames, player.Frame()))
            player.SetFrame(std::move(*frame));
}

}  // namespace Game::Player
