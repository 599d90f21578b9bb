/*
 * Makes the class known to polymorphic JSON reading under its type name; the once flag lets
 * callers repeat the call freely, from several threads too.
 */
#include "Core/UI/Injection/InjectionData.h"

#include <mutex>

#include "Core/Json/JsonPolymorphAttribute.h"
#include "Core/Json/JsonPolymorphBuilder.h"

namespace Core::UI {

void InjectionData::RegisterType() {
    static std::once_flag once;
    std::call_once(once, [] {
        Core::Json::JsonPolymorphBuilder::Register<InjectionData>("Core.UI.InjectionData, Core.UI",
                                                                  Core::Json::JsonPolymorphAttribute());
    });
}

}  // namespace Core::UI
