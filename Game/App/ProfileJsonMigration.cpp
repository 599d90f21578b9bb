#include "Game/App/ProfileJsonMigration.h"

#include <exception>
#include <optional>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "Core/Json/Json.h"
#include "Core/Profile/ProfileLoader.h"
#include "Engine/Log/Log.h"
#include "Engine/Tasks/Awaitables.h"

namespace Game::App {

using Core::Json::Version;

Engine::Tasks::Task<std::string> ProfileJsonMigration::Migrate(std::string text) {
    return MigrateText(shared_from_this(), std::move(text));
}

Engine::Tasks::Task<nlohmann::ordered_json> ProfileJsonMigration::MigrateObject(
    nlohmann::ordered_json profile) {
    return Run(shared_from_this(), std::move(profile));
}

Engine::Tasks::Task<std::string> ProfileJsonMigration::MigrateText(std::shared_ptr<ProfileJsonMigration> self,
                                                                   std::string text) {
    std::exception_ptr failure;
    try {
        nlohmann::ordered_json profile = Core::Json::Json::Deserialize(text);
        nlohmann::ordered_json migrated = co_await Run(self, std::move(profile));
        co_return migrated.dump();
    } catch (...) {
        failure = std::current_exception();
    }
    // The profile is the player's data and can be megabytes: the log gets the excerpt that
    // the loader logs of its own failures.
    Engine::Log::Info("[Profile] Json Migration " + Core::Profile::ProfileLoader::LoggedExcerpt(text));
    std::rethrow_exception(failure);
}

Engine::Tasks::Task<nlohmann::ordered_json> ProfileJsonMigration::Run(
    std::shared_ptr<ProfileJsonMigration> self, nlohmann::ordered_json profile) {
    Engine::Log::Info("[Profile] Json Migration Started");
    if (!profile.is_object()) throw std::runtime_error("[Profile] Json Migration: Profile Object is NULL!");
    std::optional<Version> current;
    bool readable = true;
    const auto it = profile.find("CurrentVersion");
    if (it == profile.end() || it->is_null()) {
        // Failing here would make the loader replace the profile and lose everything in it.
        Engine::Log::Warning(
            "[Profile] Json Migration: CurrentVersion does NOT exist; migrating from the oldest");
    } else {
        current = it->is_string() ? Version::TryParse(it->get<std::string>()) : std::nullopt;
        readable = current.has_value();
    }
    if (readable) {
        // Copied: a step may add steps, and the profile's version is not raised between steps.
        const auto steps = self->_migrations;
        for (const auto& [version, step] : steps) {
            if (current && !(*current < version)) continue;
            Engine::Log::Info(fmt::format("[Profile] Json Migration: Migrate for {}", version.ToString()));
            nlohmann::ordered_json next = co_await step(std::move(profile));
            profile = std::move(next);
            co_await Engine::Tasks::NextFrame();
        }
    }
    Engine::Log::Info("[Profile] Json Migration Complete!");
    co_return profile;
}

}  // namespace Game::App
