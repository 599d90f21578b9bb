/*
 * Builds the cheat list whose buttons act on the live profile and on the stored user id. The id
 * text is read once when the list is built, and the buttons then share that one text item. Update
 * and Unset go through a single lambda, which changes the text, the preference and the profile in
 * that order.
 */
#include "Core/Profile/ProfileAdmin.h"

#include <string>
#include <utility>

#include "Core/Admin/Button.h"
#include "Core/Admin/Group.h"
#include "Core/Admin/Text.h"
#include "Core/Common/Device/Device.h"
#include "Core/Profile/Profile.h"
#include "Core/Profile/ProfileManager.h"
#include "Engine/Device/Clipboard.h"
#include "Engine/Prefs/Preferences.h"
#include "Engine/Random/Guid.h"

namespace Core::Profile {

void ProfileAdmin::Inject(Engine::Container::Injector& injector) {
    _manager = injector.Get<ProfileManager>();
    _preferences = injector.TryGet<Engine::Prefs::Preferences>();
}

std::vector<Core::Admin::CheatList> ProfileAdmin::Cheats() {
    using namespace Core::Admin;
    std::weak_ptr<ProfileManager> weak = _manager;
    // The same fallback as ProfileLoader::StoredUserID, so an id stored here is the one a new
    // profile starts with.
    std::shared_ptr<Engine::Prefs::Preferences> preferences =
        _preferences ? _preferences : Engine::Prefs::Preferences::Shared();
    const std::shared_ptr<Profile> profile = _manager ? _manager->Profile() : nullptr;
    auto idText = std::make_shared<Text>(profile ? profile->UserID() : std::string());

    // Stores the id (or, when none is given, drops the stored one) and saves the profile with it.
    auto storeId = [weak, idText, preferences](const std::string* id) {
        const std::string value = id ? *id : Core::Common::Device::UserID();
        idText->SetValue(value);
        if (id) {
            preferences->SetString(Core::Profile::Profile::ID_KEY, value);
        } else {
            preferences->Delete(Core::Profile::Profile::ID_KEY);
        }
        preferences->Save();
        // Without an installed profile only the text and the preference change.
        if (auto manager = weak.lock(); manager && manager->Profile()) {
            manager->Profile()->SetUserID(value);
            // If a save is already running, this only marks the profile and the next late tick
            // writes the new id.
            manager->Save(true);
        }
    };

    auto copyId = std::make_shared<Button>("Copy", [idText] {
        Engine::Device::Clipboard::SetText(idText->Value());
        return CheatAction::None;
    });
    auto updateId = std::make_shared<Button>("Update", [storeId] {
        const std::string id = Engine::Random::NewGuid();
        storeId(&id);
        return CheatAction::None;
    });
    auto unsetId = std::make_shared<Button>("Unset", [storeId] {
        storeId(nullptr);
        return CheatAction::None;
    });
    auto copyProfile = std::make_shared<Button>("Copy", [weak] {
        // DebugJson throws when no profile is installed, so that is checked first.
        if (auto manager = weak.lock(); manager && manager->Profile()) {
            Engine::Device::Clipboard::SetText(manager->DebugJson());
        }
        return CheatAction::None;
    });
    auto resetProfile = std::make_shared<Button>("Reset", [weak] {
        // Needs no installed profile. The reset keeps the preferences file, so an id set by Update
        // outlives it, and the loop is then asked to quit.
        if (auto manager = weak.lock()) manager->ResetProfile();
        return CheatAction::None;
    });

    auto idGroup =
        std::make_shared<GroupH>(std::vector<std::shared_ptr<CheatItem>>{copyId, updateId, unsetId});
    idGroup->SetTitle("User ID");
    auto profileGroup =
        std::make_shared<GroupH>(std::vector<std::shared_ptr<CheatItem>>{copyProfile, resetProfile});
    profileGroup->SetTitle("Profile");
    std::vector<std::shared_ptr<CheatItem>> items{idText, idGroup, profileGroup};
    return {CheatList("!General", std::move(items), 0)};
}

}  // namespace Core::Profile
