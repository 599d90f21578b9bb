// The player profile as its loader reads "Profile.json" from the data folder, through the
// game's JSON and data migrations, with Core's record classes, the item records, the
// stored rewards and the tutorial profile registered.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Core/Common/Time/TimeMachine.h"
#include "Core/Items/ItemTypes.h"
#include "Core/Json/Json.h"
#include "Core/Persistence/Persistence.h"
#include "Core/Profile/Profile.h"
#include "Core/Profile/ProfileRecordTypes.h"
#include "Core/Rewards/RewardTypes.h"
#include "Game/App/ProfileDataMigration.h"
#include "Game/App/ProfileJsonMigration.h"
#include "Game/Tutorial/TutorialInstaller.h"
#include "fuzz/FuzzSupport.h"

namespace {

using Core::Profile::Profile;

// The migrations' registries are empty, so their tasks end without waiting for a frame;
// one that does not is a finding.
template <class T>
T Finished(Engine::Tasks::Task<T> task, std::string_view input) {
    if (!task.IsCompleted()) Fuzz::Fail("a migration waits for a frame", input);
    return task.Result();
}

std::shared_ptr<Profile> Read(std::string_view text) {
    auto json = std::make_shared<Game::App::ProfileJsonMigration>();
    const std::string migrated = Finished(json->Migrate(std::string(text)), text);
    auto profile = Core::Json::Json::Deserialize<std::shared_ptr<Profile>>(migrated);
    if (profile) {
        auto data = std::make_shared<Game::App::ProfileDataMigration>();
        data->SetAppVersion([] { return std::string("1.3.0"); });
        profile = Finished(data->Migrate(profile), text);
        // What the loader and the first frames do with a profile they installed: the game
        // clock takes its time-lapse, and the analytics read its parameters.
        Core::Common::TimeMachine::SetTimelapse(profile->Timelapse());
        Core::Common::TimeMachine::NowUnixSeconds(true);
        Core::Common::TimeMachine::NowUnixMilliseconds(true);
        profile->Parameters();
        Core::Common::TimeMachine::SetTimelapse(0);
    }
    return profile;
}

std::string Write(const std::shared_ptr<Profile>& profile) {
    return Core::Json::Json::Serialize(profile);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::Initialize();
    Core::Profile::ProfileRecordTypes::Register();
    Core::Items::ItemTypes::Register();
    Core::Rewards::RewardTypes::Register();
    Game::Tutorial::TutorialInstaller::RegisterTypes();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = Fuzz::AsText(data, size);
    Fuzz::WriteScratchFile(Profile::FILE_NAME, input);
    const Engine::Device::FileLoad file = Core::Persistence::Persistence::Read(Profile::FILE_NAME);
    if (file.status != Engine::Device::LoadStatus::Loaded || file.data != input)
        Fuzz::Fail("the profile file does not read back as written", input);
    Fuzz::CheckRoundTrip(file.data, Read, Write);
    return 0;
}
