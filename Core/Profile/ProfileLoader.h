#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Core/Interface/Setup/ISetupable.h"
#include "Core/Interface/Setup/SetupAttribute.h"
#include "Core/Interface/Setup/SetupID.h"
#include "Engine/Container/Injector.h"
#include "Engine/Tasks/Task.h"

namespace Core::Events {
class EventDispatcher;
}

namespace Core::Interface::Diagnostics {
class IDiagnostics;
}

namespace Engine::Prefs {
class Preferences;
}

namespace Core::Profile {

class IProfileDataMigration;
class IProfileInitializer;
class IProfileJsonMigration;
class Profile;
class ProfileManager;

// The set-up of the player profile (grants Profile): reads "Profile.json", passes it
// through the bound migrations, installs it in the ProfileManager, and sends
// "ProfileEventSignal.LOADED". Without a file it creates a new profile and runs the
// initializers once.
//
// A file that exists but cannot be read, parsed or migrated is never overwritten: it is
// moved aside as "Profile.json.corrupt-<time>" and logged (the user id and the error,
// never the content), and then a new profile starts. A profile of which only some records
// fail to read is kept aside the same way, each such record logged by its key; then the
// rest of it loads and those records start fresh. When the file cannot even be moved aside
// the set-up fails, so that no save replaces it.
class ProfileLoader final : public Core::Interface::Setup::ISetupable,
                            public std::enable_shared_from_this<ProfileLoader> {
public:
    static Core::Interface::Setup::SetupAttribute SetupDeclaration() {
        return {{Core::Interface::Setup::SetupID::Profile}, {}};
    }

    void Inject(Engine::Container::Injector& injector);

    // A text as the loader logs it: up to 256 bytes (whole UTF-8 sequences) with a note of
    // the full size; the migrations log profile texts the same way.
    static std::string LoggedExcerpt(std::string_view text);

    Engine::Tasks::Task<bool> Setup() override;

private:
    static Engine::Tasks::Task<bool> Load(std::shared_ptr<ProfileLoader> self);
    void Create(const std::string& userID);
    // Logs the profile's unreadable records and sets the file aside; false when it can't.
    static bool KeepAside(const std::string& userID, const Profile& profile);
    std::string StoredUserID() const;

    std::shared_ptr<Core::Events::EventDispatcher> _dispatcher;
    std::shared_ptr<ProfileManager> _profileManager;
    std::shared_ptr<IProfileJsonMigration> _jsonMigration;
    std::shared_ptr<IProfileDataMigration> _dataMigration;
    std::shared_ptr<Core::Interface::Diagnostics::IDiagnostics> _diagnostics;
    std::vector<std::shared_ptr<IProfileInitializer>> _initializers;
    std::shared_ptr<Engine::Prefs::Preferences> _preferences;
};

}  // namespace Core::Profile
