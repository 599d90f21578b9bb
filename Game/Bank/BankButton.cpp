/*
 * Turns a tap on a round plus button into a BankEvent::SHOW request and leaves opening the shop to
 * whoever handles that event. Build assembles the object tree and connects its button through
 * SetButton; RegisterTemplate makes Build available under the widget's address. The dispatcher
 * comes from Inject or SetDispatcher, and until one is set a tap does nothing.
 */
#include "Game/Bank/BankButton.h"

#include "Core/Events/EventDispatcher.h"
#include "Core/UI/Base/TemplateShapes.h"
#include "Engine/Container/Injector.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Interface/Bank/BankEvent.h"

namespace Game::Bank {

using Core::UI::TemplateShapes::Hex;
using Core::UI::TemplateShapes::Place;
using Core::UI::TemplateShapes::Shape;

void BankButton::Inject(Engine::Container::Injector& injector) {
    SetDispatcher(injector.TryGet<Core::Events::EventDispatcher>());
}

// The button component must already be owned by a shared pointer, as it is after AddComponent. The
// listener holds it weakly, so the click list does not keep it alive, and also checks IsAlive,
// since a destroyed component may still be referenced elsewhere. Each call adds another listener,
// so connecting the same button twice would send two requests per tap.
void BankButton::SetButton(const std::shared_ptr<Engine::UI::Button>& button) {
    std::weak_ptr<BankButton> weak = SharedFromThis<BankButton>();
    button->OnClick().AddListener([weak] {
        if (auto self = weak.lock(); self && Engine::Scene::IsAlive(self)) self->Click();
    });
}

void BankButton::Click() {
    auto dispatcher = _dispatcher;  // a handler may destroy this button
    if (!dispatcher) return;
    dispatcher->Dispatch(Game::Interface::Bank::BankEvent(Game::Interface::Bank::BankEvent::SHOW, _source,
                                                          Game::Interface::Bank::BankReason::User,
                                                          Game::Interface::Bank::BankOption::ShowClose));
}

std::shared_ptr<Engine::Scene::GameObject> BankButton::Build() {
    auto root = Place("BankButton", nullptr, {0.5f, 0.5f}, {0.f, 0.f}, {112.f, 112.f});
    auto rim = Shape(root, Hex("#E0A800"), 56.f, true);
    // Stretched over the root and 14 smaller: 112 - 14 = 98, which leaves a 7 wide rim on each
    // side. Each radius is half its size, 56 and 49, so both shapes are circles.
    auto face = Place("Face", root, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {-14.f, -14.f});
    Shape(face, Hex("#FFC83D"), 49.f);
    auto plus =
        Place("Plus", face, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f})->AddComponent<Engine::UI::Text>();
    plus->SetFontSize(72);
    plus->SetFontStyle(Engine::Render::FontStyle::Bold);
    plus->SetAlignment(Engine::UI::TextAnchor::MiddleCenter);
    plus->SetColor(Engine::Scene::Color::White());
    // The label covers the whole face, so it must not take the taps meant for the button.
    plus->SetRaycastTarget(false);
    plus->SetText("+");
    auto button = root->AddComponent<Engine::UI::Button>();
    button->SetTargetGraphic(rim);
    root->AddComponent<BankButton>()->SetButton(button);
    return root;
}

void BankButton::RegisterTemplate() {
    Engine::Scene::TemplateRegistry::Instance().Register(Address, &BankButton::Build);
}

}  // namespace Game::Bank
