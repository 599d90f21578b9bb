#include "Core/Items/ItemsSettingsInstaller.h"

#include "Core/Items/ItemConfig.h"
#include "Core/Items/ItemExtensions.h"
#include "Core/Items/ItemTypes.h"
#include "Core/Json/Json.h"
#include "Engine/Assets/ConfigText.h"
#include "Engine/Container/Container.h"

namespace Core::Items {

ItemsSettingsInstaller ItemsSettingsInstaller::FromJson(std::string_view text) {
    ItemTypes::Register();
    auto config = std::make_shared<ItemConfig>(Core::Json::Json::Deserialize<ItemConfig>(text));
    ItemExtensions::NameItems(*config);
    return ItemsSettingsInstaller(std::move(config));
}

ItemsSettingsInstaller ItemsSettingsInstaller::FromAsset(const std::string& address) {
    return Engine::Assets::ReadSettings(address, "[Items]", true, ItemsSettingsInstaller{},
                                        [](const std::string& text) { return FromJson(text); });
}

void ItemsSettingsInstaller::InstallBindings(Engine::Container::Container& container) {
    if (_config) container.Bind<ItemConfig>().FromInstance(_config);
}

}  // namespace Core::Items
