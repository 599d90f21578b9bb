#include "Game/ExportedContent/UI/ContentWidget.h"

#include "Core/UI/Layout/Anchor.h"
#include "Engine/Scene/Object.h"
#include "Engine/UI/Button.h"
#include "Game/ExportedContent/IContentWidgetHandler.h"

namespace Game::ExportedContent {

void ContentWidget::BindClick(const std::shared_ptr<Engine::UI::Button>& button,
                              const std::shared_ptr<ContentWidget>& widget) {
    if (!button) return;
    std::weak_ptr<ContentWidget> weak = widget;
    button->OnClick().AddListener([weak] {
        if (auto strong = weak.lock(); strong && Engine::Scene::IsAlive(strong)) strong->OnClick();
    });
}

void ContentWidget::OnClick() {
    // Check and Click may end the widget's object and the model's last owner.
    auto self = SharedFromThis<ContentWidget>();
    if (!Check()) return;
    auto injection = Injection();
    if (!injection) return;
    auto handler = std::dynamic_pointer_cast<IContentWidgetHandler>(injection->ContentModel());
    if (handler) handler->Click();
}

Engine::Tasks::Task<> ContentWidget::OnInitialize(Engine::Tasks::CancellationToken) {
    // The instance id is the model's id, also when the model has gone since.
    if (auto anchor = Anchor(); anchor && Injection()) anchor->SetId(Injection()->InstanceID());
    return Engine::Tasks::CompletedTask();
}

}  // namespace Game::ExportedContent
