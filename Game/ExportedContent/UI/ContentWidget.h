#pragma once

#include <memory>

#include "Core/UI/Injection/UIModule.h"
#include "Game/ExportedContent/UI/ContentWidgetModel.h"

namespace Core::UI {
class Anchor;
class Timer;
}  // namespace Core::UI
namespace Engine::UI {
class Button;
}

namespace Game::ExportedContent {

// A view module showing a content model: its anchor takes the campaign id, so that flights
// and pointers can aim at the widget, and a tap goes to the model when it handles taps.
class ContentWidget : public Core::UI::UIModule<ContentWidgetModel> {
public:
    // Parts of the widget's own tree.
    void SetTimer(const std::shared_ptr<Core::UI::Timer>& timer) { _timer = timer; }
    void SetAnchor(const std::shared_ptr<Core::UI::Anchor>& anchor) { _anchor = anchor; }
    std::shared_ptr<Core::UI::Timer> Timer() const { return _timer.lock(); }
    std::shared_ptr<Core::UI::Anchor> Anchor() const { return _anchor.lock(); }

    // Makes the button's click the widget's OnClick while the widget lives.
    static void BindClick(const std::shared_ptr<Engine::UI::Button>& button,
                          const std::shared_ptr<ContentWidget>& widget);

    // Calls the model's Click when Check allows it and the model handles taps.
    void OnClick();

protected:
    // Whether a tap may reach the model; the base always allows.
    virtual bool Check() { return true; }
    Engine::Tasks::Task<> OnInitialize(Engine::Tasks::CancellationToken token) override;

private:
    std::weak_ptr<Core::UI::Timer> _timer;
    std::weak_ptr<Core::UI::Anchor> _anchor;
};

}  // namespace Game::ExportedContent
