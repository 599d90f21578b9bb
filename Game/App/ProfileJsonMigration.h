#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Core/Json/Version.h"
#include "Core/Profile/IProfileJsonMigration.h"

namespace Game::App {

// Rewrites the stored profile text for the running app version before it is read: each
// registered step whose version is above the profile's "CurrentVersion" runs in
// registration order (a registry lists its versions ascending), one frame apart. A profile
// without "CurrentVersion" counts as the oldest: every step runs. One whose version text
// does not parse runs none. The game registers no step yet. Main thread.
class ProfileJsonMigration final : public Core::Profile::IProfileJsonMigration,
                                   public std::enable_shared_from_this<ProfileJsonMigration> {
public:
    using Step = std::function<Engine::Tasks::Task<nlohmann::ordered_json>(nlohmann::ordered_json)>;

    void AddStep(Core::Json::Version version, Step step) {
        _migrations.emplace_back(version, std::move(step));
    }

    // Parses the text, migrates it and returns compact JSON. A failure logs "[Profile] Json
    // Migration " with a short excerpt of the text (never the whole profile) and is rethrown.
    Engine::Tasks::Task<std::string> Migrate(std::string text) override;
    // Migrates the profile object; fails for an absent one.
    Engine::Tasks::Task<nlohmann::ordered_json> MigrateObject(nlohmann::ordered_json profile);

private:
    static Engine::Tasks::Task<std::string> MigrateText(std::shared_ptr<ProfileJsonMigration> self,
                                                        std::string text);
    static Engine::Tasks::Task<nlohmann::ordered_json> Run(std::shared_ptr<ProfileJsonMigration> self,
                                                           nlohmann::ordered_json profile);

    std::vector<std::pair<Core::Json::Version, Step>> _migrations;
};

}  // namespace Game::App
