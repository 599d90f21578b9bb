/*
 * Fills in the components a view needs on its own object and then hands over to the subclass.
 */
#include "Core/UI/Base/UIBase.h"

#include "Core/Common/Scene/SceneObjectExtensions.h"
#include "Engine/UI/Canvas.h"

namespace Core::UI {

void UIBase::Awake() {
    auto& object = Owner();
    _canvas = Core::Common::SceneObjectExtensions::GetOrAddComponent<Engine::UI::Canvas>(object);
    _canvasGroup = Core::Common::SceneObjectExtensions::GetOrAddComponent<Engine::UI::CanvasGroup>(object);
    _raycaster = Core::Common::SceneObjectExtensions::GetOrAddComponent<Engine::UI::GraphicRaycaster>(object);
    // Last, so that an override can already use all three components.
    OnAwake();
}

}  // namespace Core::UI
