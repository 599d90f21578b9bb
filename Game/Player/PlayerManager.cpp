/*
 * Serves the player's identity and makes and checks nicknames. The accessors pass through to the
 * stored profile and need a profile manager, whereas generating and checking names work without
 * one. The optional parts may be null, and each method that uses one has its own answer for that
 * case.
 */
#include "Game/Player/PlayerManager.h"

#include "Core/Interface/Profile/IProfileManager.h"
#include "Core/Items/ItemManager.h"
#include "Core/Items/PermanentPack.h"
#include "Engine/Container/Injector.h"
#include "Engine/Hash/Md5.h"
#include "Engine/Text/Utf8.h"
#include "Game/Player/NicknameCensor.h"
#include "Game/Player/NicknameConfig.h"
#include "Game/Player/NicknameValidator.h"
#include "Game/Player/PlayerItemConfig.h"
#include "Game/Player/PlayerProfile.h"

namespace Game::Player {
namespace {

constexpr const char* DefaultNickname = "Player";
// Separate from the validator's configurable limit: if that is set below 15, generated names can
// be too long for ValidateNickname.
constexpr std::size_t NicknameLength = 15;

bool HasNewItem(const Core::Items::ItemManager& items, const Core::Items::AbstractItemConfig& config) {
    using Status = Core::Interface::Items::PermanentStatus;
    for (const auto& reference : config.Items) {
        // Items the manager does not know are passed over before Get is asked for their pack.
        if (!items.IsRegistered(reference)) continue;
        const auto pack = items.Get<Core::Items::PermanentPack>(reference);
        // An exact comparison, not a flag test: a pack with only one of the two flags, or with a
        // further one, does not count as new.
        if (pack && pack->Status() == (Status::Acquired | Status::Unobtained)) return true;
    }
    return false;
}

}  // namespace

void PlayerManager::Inject(Engine::Container::Injector& injector) {
    _parts.profileManager = injector.Get<Core::Interface::Profile::IProfileManager>();
    _parts.itemManager = injector.Get<Core::Items::ItemManager>();
    _parts.validator = injector.TryGet<NicknameValidator>();
    _parts.censor = injector.TryGet<NicknameCensor>();
    _parts.nicknames = injector.TryGet<NicknameConfig>();
    _parts.avatars = injector.TryGet<AvatarConfig>();
    _parts.frames = injector.TryGet<FrameConfig>();
}

std::shared_ptr<PlayerProfile> PlayerManager::Profile() const {
    return _parts.profileManager->Get<PlayerProfile>();
}

std::string PlayerManager::Nickname() const {
    return Profile()->Nickname();
}
void PlayerManager::SetNickname(std::string value) {
    Profile()->SetNickname(std::move(value));
}
PlayerManager::ItemReference PlayerManager::Avatar() const {
    return Profile()->Avatar();
}
void PlayerManager::SetAvatar(ItemReference value) {
    Profile()->SetAvatar(std::move(value));
}
PlayerManager::ItemReference PlayerManager::Frame() const {
    return Profile()->Frame();
}
void PlayerManager::SetFrame(ItemReference value) {
    Profile()->SetFrame(std::move(value));
}

bool PlayerManager::HasNew() const {
    if (!_parts.itemManager) return false;
    if (_parts.avatars && HasNewItem(*_parts.itemManager, *_parts.avatars)) return true;
    return _parts.frames && HasNewItem(*_parts.itemManager, *_parts.frames);
}

std::string PlayerManager::GetRandomNickname() const {
    if (!_parts.nicknames) return DefaultNickname;
    const auto name = _parts.nicknames->Random();
    // An empty list and an empty drawn name both fall back to the default, so the base name is
    // never empty.
    return name && !name->empty() ? *name : DefaultNickname;
}

std::string PlayerManager::GenerateNickname(std::string_view userId) const {
    // "Player" and the id "abc" give "Player900150", 12 characters and no cut. "Thirteenchars" has
    // 13, so only "90" of the digits is left, and a base of 15 or more keeps none.
    std::string nickname = GetRandomNickname() + Engine::Hash::Md5::Compute(userId).substr(0, 6);
    // Whole code points, so a base name of another script is never cut inside a character.
    std::u32string chars = Engine::Text::Utf8::Decode(nickname);
    if (chars.size() > NicknameLength) {
        chars.resize(NicknameLength);
        nickname = Engine::Text::Utf8::Encode(chars);
    }
    return nickname;
}

bool PlayerManager::ValidateNickname(std::string_view nickname) const {
    // The validator goes first, so when both exist the censor only sees well-formed names of
    // allowed characters.
    if (_parts.validator && !_parts.validator->Validate(nickname)) return false;
    return !_parts.censor || _parts.censor->Validate(nickname);
}

}  // namespace Game::Player
