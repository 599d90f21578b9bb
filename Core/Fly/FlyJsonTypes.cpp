#include "Core/Fly/FlyJsonTypes.h"

#include <mutex>

#include "Core/Fly/LerpFlyProcessor.h"
#include "Core/Fly/OffsetFlyProcessor.h"
#include "Core/Json/JsonPolymorphAttribute.h"
#include "Core/Json/JsonPolymorphBuilder.h"

namespace Core::Fly {

void FlyJsonTypes::Register() {
    static std::once_flag once;
    std::call_once(once, [] {
        using Core::Json::JsonPolymorphAttribute;
        using Core::Json::JsonPolymorphBuilder;
        JsonPolymorphBuilder::Register<LerpFlyProcessor>("Core.Fly.LerpFlyProcessor, Core.Fly",
                                                         JsonPolymorphAttribute());
        JsonPolymorphBuilder::Register<OffsetFlyProcessor>("Core.Fly.OffsetFlyProcessor, Core.Fly",
                                                           JsonPolymorphAttribute());
    });
}

}  // namespace Core::Fly
