/*
 * Shows a counter's number and turns its widget state into opacity, scale and tap blocking.
 * Enabling and state changes both go through Present, which works everything out anew from the
 * current state.
 */
#include "Core/UI/Hud/HUDCounterWidget.h"

#include <string>

#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Text.h"

namespace Core::UI {

void HUDCounterWidget::SetValue(int value) {
    _value = value;
    // The value is stored first, so Value() is right even without a label.
    if (auto label = _label.lock()) label->SetText(std::to_string(value));
}

void HUDCounterWidget::OnEnable() {
    Widget::OnEnable();
    Present();
}

// The instant flag is ignored, as the look changes without a transition.
void HUDCounterWidget::OnUpdateState(bool) {
    Present();
}

void HUDCounterWidget::Present() {
    float alpha = 1.f;
    float scale = 1.f;
    switch (State()) {
        case WidgetState::Hidden:
            alpha = 0.f;
            break;
        case WidgetState::BackgroundPart:
        case WidgetState::ForegroundPart:
            alpha = 0.6f;
            break;
        case WidgetState::Highlight:
            scale = 1.1f;
            break;
        default:
            break;
    }
    // BackgroundPart gives alpha 0.6 and still blocks taps; Hidden gives 0 and lets them through.
    if (auto group = CanvasGroup()) {
        group->SetAlpha(alpha);
        group->SetBlocksRaycasts(alpha > 0.f);
    }
    GetTransform()->SetLocalScale({scale, scale, 1.f});
}

}  // namespace Core::UI
