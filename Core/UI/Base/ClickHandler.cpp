#include "Core/UI/Base/ClickHandler.h"

#include "Engine/UI/Button.h"

namespace Core::UI {

void ClickHandler::OnClickHandler() {
    // A copy: the callback may replace OnClick or destroy this handler.
    auto callback = OnClick;
    if (callback) callback();
}

void ClickHandler::Bind(const std::shared_ptr<Engine::UI::Button>& button) {
    if (!button) return;
    std::weak_ptr<ClickHandler> weak = SharedFromThis<ClickHandler>();
    button->OnClick().AddListener([weak] {
        if (auto handler = weak.lock(); handler && Engine::Scene::IsAlive(handler)) handler->OnClickHandler();
    });
}

}  // namespace Core::UI
