/*
 * Describes the player widget to the HUD as a module: which template to build, under which root,
 * with which ID and order.
 */
#include "Game/Player/UI/PlayerWidgetProvider.h"

#include <string>

#include "Core/Common/AssetReferences/AssetKey.h"
#include "Core/Common/Assets/TemplateReference.h"
#include "Core/UI/Injection/UIModuleInjection.h"
#include "Game/Player/UI/PlayerTemplates.h"
#include "Game/Player/UI/PlayerWidget.h"

namespace Game::Player::UI {

std::shared_ptr<Core::Interface::UI::IUIModuleInjection> PlayerWidgetProvider::GetWidget() {
    // Built on the first call and reused; the injection itself is new on every call.
    static const Core::Common::TemplateReference widget{std::string(PlayerTemplates::WidgetAddress)};
    return std::make_shared<Core::UI::UIModuleInjection>(Core::Common::AssetKey(widget), RootID,
                                                         PlayerWidget::Id, Order);
}

}  // namespace Game::Player::UI
