#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Core/Json/Version.h"
#include "Core/Profile/IProfileDataMigration.h"

namespace Game::App {

// Changes a read profile for the running app version, then stamps it with that version:
// each registered step whose version is above the profile's CurrentVersion at that moment
// runs in registration order, one frame apart (a step raises the version itself when later
// steps should see it). A profile without a version counts as the oldest. An app version
// that does not parse leaves the stamp out with a warning; the load goes on. The game
// registers no step yet. Main thread.
class ProfileDataMigration final : public Core::Profile::IProfileDataMigration,
                                   public std::enable_shared_from_this<ProfileDataMigration> {
public:
    using Step = std::function<Engine::Tasks::Task<std::shared_ptr<Core::Profile::Profile>>(
        std::shared_ptr<Core::Profile::Profile>)>;

    void AddStep(Core::Json::Version version, Step step) {
        _migrations.emplace_back(version, std::move(step));
    }
    // The running app version's text; the device's app version by default.
    void SetAppVersion(std::function<std::string()> appVersion) { _appVersion = std::move(appVersion); }

    Engine::Tasks::Task<std::shared_ptr<Core::Profile::Profile>> Migrate(
        std::shared_ptr<Core::Profile::Profile> profile) override;

private:
    static Engine::Tasks::Task<std::shared_ptr<Core::Profile::Profile>> Run(
        std::shared_ptr<ProfileDataMigration> self, std::shared_ptr<Core::Profile::Profile> profile);

    std::vector<std::pair<Core::Json::Version, Step>> _migrations;
    std::function<std::string()> _appVersion;
};

}  // namespace Game::App
