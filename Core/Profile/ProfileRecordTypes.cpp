/*
 * Ties StorageProfile to its full class name in the polymorph registry, where the tag of a stored
 * record is looked up during reading.
 */
#include "Core/Profile/ProfileRecordTypes.h"

#include "Core/Interface/Profile/StorageProfile.h"
#include "Core/Json/JsonPolymorphAttribute.h"
#include "Core/Json/JsonPolymorphBuilder.h"

namespace Core::Profile {

void ProfileRecordTypes::Register() {
    Core::Json::JsonPolymorphBuilder::Register<Core::Interface::Profile::StorageProfile>(
        "Core.Interface.Profile.StorageProfile, Core.Interface.Profile",
        Core::Json::JsonPolymorphAttribute());
}

}  // namespace Core::Profile
