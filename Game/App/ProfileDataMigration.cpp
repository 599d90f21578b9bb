/*
 * Brings a loaded profile up to date by running the registered steps one after another, then
 * raises its version to the app's. Migrate hands over to a static coroutine that owns a reference
 * to the migration object. Each step's result becomes the next one's input, and an exception ends
 * the run before the version is raised.
 */
#include "Game/App/ProfileDataMigration.h"

#include <optional>
#include <stdexcept>

#include <fmt/format.h>

#include "Core/Common/Device/Device.h"
#include "Core/Profile/Profile.h"
#include "Engine/Log/Log.h"
#include "Engine/Tasks/Awaitables.h"

namespace Game::App {

using Core::Json::Version;
using Core::Profile::Profile;

Engine::Tasks::Task<std::shared_ptr<Profile>> ProfileDataMigration::Migrate(
    std::shared_ptr<Profile> profile) {
    // The shared pointer keeps this object alive across the waits, so it must itself be owned by a
    // shared_ptr.
    return Run(shared_from_this(), std::move(profile));
}

Engine::Tasks::Task<std::shared_ptr<Profile>> ProfileDataMigration::Run(
    std::shared_ptr<ProfileDataMigration> self, std::shared_ptr<Profile> profile) {
    if (!profile) throw std::invalid_argument("[Profile] Data Migration: no profile");
    Engine::Log::Info(fmt::format("[Profile] Data Migration Started. Current version: {}",
                                  profile->CurrentVersion().ToString()));
    // A copy, so a step that calls AddStep does not disturb the loop; the added step waits for the
    // next migration.
    const auto steps = self->_migrations;
    for (const auto& [version, step] : steps) {
        // Read afresh for each step: a profile at 1.2 skips a 1.1 step and runs 1.3, and if that
        // step sets the version to 1.4, a following 1.4 step is skipped.
        if (!(profile->CurrentVersion() < version)) continue;
        Engine::Log::Info(fmt::format("[Migration] Data Migration: {} -> {}",
                                      profile->CurrentVersion().ToString(), version.ToString()));
        std::shared_ptr<Profile> next = co_await step(profile);
        if (!next) throw std::runtime_error("[Profile] Data Migration: a step gave no profile");
        profile = std::move(next);
        co_await Engine::Tasks::NextFrame();
    }
    const std::string appText = self->_appVersion ? self->_appVersion() : Core::Common::Device::Version();
    const std::optional<Version> app = Version::TryParse(appText);
    if (!app) {
        // Failing would make the loader replace a profile that reads perfectly well.
        Engine::Log::Warning(
            fmt::format("[Profile] Data Migration: the app version '{}' does not parse; the "
                        "profile keeps version {}",
                        appText, profile->CurrentVersion().ToString()));
    } else if (profile->CurrentVersion() < *app) {
        Engine::Log::Info(fmt::format("[Profile] Data Migration: {} -> {}",
                                      profile->CurrentVersion().ToString(), app->ToString()));
        // Only ever raised: a profile already at or above the app's version keeps its own.
        profile->SetCurrentVersion(*app);
    }
    Engine::Log::Info("[Profile] Data Migration Complete!");
    co_return profile;
}

}  // namespace Game::App
