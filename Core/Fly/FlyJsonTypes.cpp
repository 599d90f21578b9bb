/*
 * Makes the polymorphic fly types known to the JSON layer under fixed names, so that documents can
 * name the class to build. It must run before such a document is read, as
 * FlySettingsInstaller::FromJson does.
 */
#include "Core/Fly/FlyJsonTypes.h"

#include <mutex>

#include "Core/Fly/LerpFlyProcessor.h"
#include "Core/Fly/OffsetFlyProcessor.h"
#include "Core/Fly/ProjectileItem.h"
#include "Core/Fly/ProjectileItemGroup.h"
#include "Core/Fly/ProjectileUnlimitedItem.h"
#include "Core/Json/JsonPolymorphAttribute.h"
#include "Core/Json/JsonPolymorphBuilder.h"

namespace Core::Fly {

void FlyJsonTypes::Register() {
    static std::once_flag once;
    // A concurrent caller waits here until the first registration has finished, so none returns
    // with only some of the types known.
    std::call_once(once, [] {
        using Core::Json::JsonPolymorphAttribute;
        using Core::Json::JsonPolymorphBuilder;
        // The string belongs to the document format: renaming the C++ class must leave it alone,
        // or stored documents stop matching.
        JsonPolymorphBuilder::Register<LerpFlyProcessor>("Core.Fly.LerpFlyProcessor, Core.Fly",
                                                         JsonPolymorphAttribute());
        JsonPolymorphBuilder::Register<OffsetFlyProcessor>("Core.Fly.OffsetFlyProcessor, Core.Fly",
                                                           JsonPolymorphAttribute());
        JsonPolymorphBuilder::Register<ProjectileItem>("Core.Fly.ProjectileItem, Core.Fly",
                                                       JsonPolymorphAttribute());
        JsonPolymorphBuilder::Register<ProjectileItemGroup>("Core.Fly.ProjectileItemGroup, Core.Fly",
                                                            JsonPolymorphAttribute());
        JsonPolymorphBuilder::Register<ProjectileUnlimitedItem>("Core.Fly.ProjectileUnlimitedItem, Core.Fly",
                                                                JsonPolymorphAttribute());
    });
}

}  // namespace Core::Fly
