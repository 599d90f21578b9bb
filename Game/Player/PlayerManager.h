#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Core/Interface/Items/ItemReference.h"
#include "Engine/Container/IInjectable.h"

namespace Core::Interface::Profile {
class IProfileManager;
}
namespace Core::Items {
class ItemManager;
}

namespace Game::Player {

class AvatarConfig;
class FrameConfig;
class NicknameCensor;
class NicknameConfig;
class NicknameValidator;
class PlayerProfile;

// The player's identity over the stored PlayerProfile (read again on every access):
// nickname, avatar and frame, whether some owned avatar or frame is still new, and the
// generated nicknames of new players and of the leaderboards' simulated players.
class PlayerManager final : public Engine::Container::IInjectable {
public:
    using ItemReference = Core::Interface::Items::ItemReference;

    void Inject(Engine::Container::Injector& injector) override;

    struct Parts {
        std::shared_ptr<Core::Interface::Profile::IProfileManager> profileManager = nullptr;
        std::shared_ptr<Core::Items::ItemManager> itemManager = nullptr;
        std::shared_ptr<NicknameValidator> validator = nullptr;
        std::shared_ptr<NicknameCensor> censor = nullptr;
        std::shared_ptr<NicknameConfig> nicknames = nullptr;
        std::shared_ptr<AvatarConfig> avatars = nullptr;
        std::shared_ptr<FrameConfig> frames = nullptr;
    };
    // For a manager made outside a container.
    void Set(Parts parts) { _parts = std::move(parts); }

    std::string Nickname() const;
    void SetNickname(std::string value);
    ItemReference Avatar() const;
    void SetAvatar(ItemReference value);
    ItemReference Frame() const;
    void SetFrame(ItemReference value);

    // Some configured avatar, else some configured frame, is owned and not yet looked at.
    bool HasNew() const;

    // A base name from the nickname list; "Player" without one.
    std::string GetRandomNickname() const;
    // A base name followed by the first three bytes of the MD5 digest of the user id, as
    // six lower-case hexadecimal digits, cut to 15 characters.
    std::string GenerateNickname(std::string_view userId) const;
    // False when the validator's whole-name check fails or the censor would remove
    // something; a missing validator or censor skips its test.
    bool ValidateNickname(std::string_view nickname) const;

    const std::shared_ptr<NicknameValidator>& Validator() const { return _parts.validator; }
    const std::shared_ptr<NicknameCensor>& Censor() const { return _parts.censor; }

private:
    std::shared_ptr<PlayerProfile> Profile() const;

    Parts _parts;
};

}  // namespace Game::Player
