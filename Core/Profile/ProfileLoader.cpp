#include "Core/Profile/ProfileLoader.h"

#include <cstddef>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "Core/Common/Device/Device.h"
#include "Core/Common/Time/TimeMachine.h"
#include "Core/Events/EventDispatcher.h"
#include "Core/Events/ProfileEventSignal.h"
#include "Core/Events/SignalEvent.h"
#include "Core/Interface/Diagnostics/IDiagnostics.h"
#include "Core/Json/Json.h"
#include "Core/Persistence/Persistence.h"
#include "Core/Profile/IProfileDataMigration.h"
#include "Core/Profile/IProfileInitializer.h"
#include "Core/Profile/IProfileJsonMigration.h"
#include "Core/Profile/Profile.h"
#include "Core/Profile/ProfileManager.h"
#include "Engine/Device/Files.h"
#include "Engine/Log/Log.h"
#include "Engine/Prefs/Preferences.h"
#include "Engine/Tasks/Awaitables.h"
#include "Engine/Text/TextUtil.h"

namespace Core::Profile {
namespace {

using Core::Persistence::Persistence;
using Engine::Device::FileLoad;
using Engine::Device::LoadStatus;

using Engine::Text::IsBlank;

// Up to `limit` bytes (whole UTF-8 sequences) with a note of the full size.
std::string Excerpt(std::string_view text, std::size_t limit) {
    if (text.size() <= limit) return std::string(text);
    std::size_t end = limit;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;  // whole UTF-8 sequences
    return fmt::format("{}... ({} bytes)", text.substr(0, end), text.size());
}

}  // namespace

// Errors quote what they stopped at (a key, a token, a migration's input), which can be
// most of the file: the log gets a short excerpt with a note of the full size.
std::string ProfileLoader::LoggedExcerpt(std::string_view text) {
    constexpr std::size_t LoggedErrorLimit = 256;
    return Excerpt(text, LoggedErrorLimit);
}

void ProfileLoader::Inject(Engine::Container::Injector& injector) {
    _dispatcher = injector.Get<Core::Events::EventDispatcher>();
    _profileManager = injector.Get<ProfileManager>();
    _jsonMigration = injector.TryGet<IProfileJsonMigration>();
    _dataMigration = injector.TryGet<IProfileDataMigration>();
    _diagnostics = injector.TryGet<Core::Interface::Diagnostics::IDiagnostics>();
    _initializers = injector.GetAll<IProfileInitializer>();
    _preferences = injector.TryGet<Engine::Prefs::Preferences>();
}

Engine::Tasks::Task<bool> ProfileLoader::Setup() {
    return Load(shared_from_this());
}

std::string ProfileLoader::StoredUserID() const {
    const std::shared_ptr<Engine::Prefs::Preferences>& preferences =
        _preferences ? _preferences : Engine::Prefs::Preferences::Shared();
    if (preferences->HasKey(Profile::ID_KEY)) return preferences->GetString(Profile::ID_KEY);
    return Core::Common::Device::UserID();
}

bool ProfileLoader::KeepAside(const std::string& userID, const Profile& profile) {
    for (const UnreadableRecord& record : profile.UnreadableRecords()) {
        // A record's key is a class name; a longer one is cut early, so that it is never
        // what the excerpt leaves out.
        constexpr std::size_t KeyLimit = 64;
        Engine::Log::Error("[Profile] " + userID + " " +
                           LoggedExcerpt("The record " + Excerpt(record.Key, KeyLimit) +
                                         " can't be read and starts fresh: " + record.Error));
    }
    std::optional<std::string> kept = Persistence::SetAside(Profile::FILE_NAME);
    if (!kept) {
        Engine::Log::Error("[Profile] " + userID +
                           " Profile.json can't be kept aside; the profile is not loaded");
        return false;
    }
    Engine::Log::Warning("[Profile] The profile with unreadable records is kept as " + *kept);
    return true;
}

void ProfileLoader::Create(const std::string& userID) {
    auto profile = std::make_shared<Profile>(userID);
    profile->MarkInitial();
    _profileManager->Initialize(profile);
    // Only a new profile is initialised; a failing initializer fails the set-up.
    for (const auto& initializer : _initializers) initializer->Initialize();
}

Engine::Tasks::Task<bool> ProfileLoader::Load(std::shared_ptr<ProfileLoader> self) {
    FileLoad file = co_await Persistence::ReadAsync(Profile::FILE_NAME);
    const std::string userID = self->StoredUserID();

    if (file.status == LoadStatus::Missing) {
        self->Create(userID);
    } else {
        std::string failure;
        bool installed = false;
        if (file.status == LoadStatus::Failed) {
            failure = "Profile.json can't be read: " + file.error;
        } else if (IsBlank(file.data)) {
            failure = "Profile.json is empty";
        } else {
            try {
                std::string text = std::move(file.data);
                if (self->_jsonMigration) {
                    std::string migrated = co_await self->_jsonMigration->Migrate(std::move(text));
                    text = std::move(migrated);
                }
                co_await Engine::Tasks::NextFrame();
                auto profile = Core::Json::Json::Deserialize<std::shared_ptr<Profile>>(text);
                if (!profile) throw std::runtime_error("Profile.json holds no profile");
                co_await Engine::Tasks::NextFrame();
                if (self->_dataMigration) {
                    std::shared_ptr<Profile> migrated = co_await self->_dataMigration->Migrate(profile);
                    if (!migrated) throw std::runtime_error("the data migration gave no profile");
                    profile = std::move(migrated);
                }
                co_await Engine::Tasks::NextFrame();
                // The file is kept aside before the profile is installed: the next save
                // writes the profile without the records that failed to read.
                if (!profile->UnreadableRecords().empty() && !KeepAside(userID, *profile)) co_return false;
                self->_profileManager->Initialize(profile);
                installed = true;
            } catch (const std::exception& error) {
                failure = error.what();
            } catch (...) {
                failure = "unknown error";
            }
        }
        if (!installed) {
            // The user id and the error only: the stored text is the player's data.
            Engine::Log::Error("[Profile] " + userID + " " + LoggedExcerpt(failure));
            std::optional<std::string> kept = Persistence::SetAside(Profile::FILE_NAME);
            if (!kept) {
                // A new profile would be saved over the old one on the next late tick.
                Engine::Log::Error("[Profile] " + userID +
                                   " Profile.json can't be kept aside; no new profile is started");
                co_return false;
            }
            Engine::Log::Warning("[Profile] The unreadable profile is kept as " + *kept);
            self->Create(userID);
        }
    }

    Core::Common::TimeMachine::SetTimelapse(self->_profileManager->Timelapse());
    co_await Engine::Tasks::NextFrame();
    self->_profileManager->Save(false);

    if (self->_diagnostics) {
        self->_diagnostics->SetTag("Game.UserID", self->_profileManager->UserID());
        self->_diagnostics->SetTag("Game.UserSeed", self->_profileManager->UserSeed());
        self->_diagnostics->SetTag("Game.InstallVersion", self->_profileManager->InstallVersion().ToString());
    }
    Core::Events::SignalEvent loaded(Core::Events::ProfileEventSignal::LOADED);
    self->_dispatcher->Dispatch(loaded);
    co_return true;
}

}  // namespace Core::Profile
