// The player profile as its loader reads "Profile.json" from the data folder, with Core's
// record classes and the item records registered.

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
#include "fuzz/FuzzSupport.h"

namespace {

using Core::Profile::Profile;

std::shared_ptr<Profile> Read(std::string_view text) {
    auto profile = Core::Json::Json::Deserialize<std::shared_ptr<Profile>>(text);
    if (profile) {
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
