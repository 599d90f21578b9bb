/*
 * Draws the shop's rows from its model and passes taps on a price back to it. OnInitialize hooks
 * Rebuild to the model's redraw request and draws once; each later request destroys the rows and
 * makes them anew from the current offers, so nothing should hold on to a row or button across a
 * redraw. ShowInitiation puts the features' views in before the base class shows the window.
 * Closable() alone decides whether the close button, the back button and the veil can close it.
 */
#include "Game/Bank/BankWindow.h"

#include <fmt/format.h>

#include <algorithm>

#include "Core/UI/Base/TemplateShapes.h"
#include "Core/UI/Injection/UIModuleInjector.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace Game::Bank {

using Core::UI::TemplateShapes::Hex;
using Core::UI::TemplateShapes::Place;
using Core::UI::TemplateShapes::Shape;
using Engine::Scene::GameObject;

namespace {

constexpr float RowHeight = 200.f;
constexpr float RowGap = 32.f;
// The frame around the rows: the title band and margins above them, a margin below; three
// rows fill the smallest frame.
constexpr float FrameChrome = 336.f;
// Three rows give exactly this height: 336 + 3 * 232 - 32 = 1000.
constexpr float MinFrameHeight = 1000.f;

void Label(const std::shared_ptr<GameObject>& object, int size, Engine::Scene::Color color, std::string text,
           Engine::UI::TextAnchor anchor) {
    auto label = object->AddComponent<Engine::UI::Text>();
    label->SetFontSize(size);
    label->SetFontStyle(Engine::Render::FontStyle::Bold);
    label->SetAlignment(anchor);
    label->SetColor(color);
    label->SetRaycastTarget(false);
    label->SetText(std::move(text));
}

// Puts a space wherever the digits left are a multiple of three: 1234567 becomes "1 234 567",
// while 500 stays as it is.
std::string Amount(std::int32_t amount) {
    // Digit groups with a thin space read at a glance on a small screen.
    std::string digits = std::to_string(amount);
    std::string grouped;
    const auto length = static_cast<int>(digits.size());
    for (int i = 0; i < length; ++i) {
        if (i > 0 && (length - i) % 3 == 0) grouped += ' ';
        grouped += digits[static_cast<std::size_t>(i)];
    }
    return grouped;
}

}  // namespace

Engine::Tasks::Task<> BankWindow::OnInitialize() {
    auto model = Model();
    if (!model) co_return;
    // The model keeps this callback, so it holds the window weakly and does not prolong its life.
    // The IsAlive check covers a window that is still referenced but already destroyed in the
    // scene.
    std::weak_ptr<BankWindow> weak = SharedFromThis<BankWindow>();
    model->SetRedraw([weak] {
        if (auto self = weak.lock(); self && Engine::Scene::IsAlive(self)) self->Rebuild();
    });
    if (_closeObject) _closeObject->SetActive(model->Closable());
    Rebuild();
}

Engine::Tasks::Task<> BankWindow::ShowInitiation(Engine::Tasks::CancellationToken token) {
    // Held in the coroutine's frame, this keeps the window alive across the awaits below; the
    // calls after them go through self for that reason.
    auto self = SharedFromThis<BankWindow>();
    auto model = self->Model();
    auto features = self->_features.lock();
    if (model && features && Engine::Scene::IsAlive(features)) {
        // Each module fails alone (the injector logs it): the shop shows whatever came.
        for (const auto& injection : model->ModuleInjections()) {
            // Modules are injected one after another, each awaited before the next starts, so a
            // slow one delays the showing.
            auto injected = features->Inject(injection, token);
            co_await injected;
        }
    }
    co_await self->Window::ShowInitiation(token);
}

void BankWindow::OnBackButton() {
    auto model = Model();
    if (model && model->Closable()) Window::OnBackButton();
}

void BankWindow::OnVeilClick() {
    auto model = Model();
    if (model && model->Closable()) Window::OnVeilClick();
}

void BankWindow::Rebuild() {
    auto model = Model();
    if (!model || !_list) return;
    ++_redraws;
    // The old rows go at once, before new ones with the same names are added, so that a lookup by
    // name can't meet both.
    for (const auto& row : _list->Children()) Engine::Scene::DestroyImmediate(row);
    if (_frame) {
        const auto rows = static_cast<float>(model->Offers().size());
        // N rows have N - 1 gaps, hence the one gap taken off. Four rows give 336 + 4 * 232 - 32 =
        // 1232; an empty shop stays at 1000.
        const float height = std::max(MinFrameHeight, FrameChrome + rows * (RowHeight + RowGap) - RowGap);
        auto rect = _frame->GetRectTransform();
        rect->SetSizeDelta({rect->SizeDelta().x, height});
    }
    float top = 0.f;
    for (const auto& offer : model->Offers()) {
        auto row =
            Place(offer.ProductId, _list, {0.f, 1.f}, {1.f, 1.f}, {0.5f, 1.f}, {0.f, -top}, {0.f, RowHeight});
        Shape(row, Hex("#E9ECF5"), 36.f);
        // The currency the pack grants: a gold coin, or a gem in the hard currency's blue.
        auto icon = Place(offer.HardCurrency ? "Gem" : "Coin", row, {0.f, 0.5f}, {0.f, 0.5f}, {110.f, 0.f},
                          {120.f, 120.f});
        Shape(icon, Hex(offer.HardCurrency ? "#1FA3D6" : "#E0A800"), 60.f);
        // The face is 16 smaller than the 120 disc, so its radius is 52 and an 8 unit ring of the
        // darker colour shows around it.
        auto face = Place("Face", icon, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {-16.f, -16.f});
        Shape(face, Hex(offer.HardCurrency ? "#37D0FF" : "#FFC83D"), 52.f);
        // The amount starts 200 from the left, past the icon's edge at 170, and ends 360 from the
        // right, just short of the buy button, which reaches 350.
        Label(Place("Amount", row, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.5f}, {200.f, 0.f}, {-560.f, 0.f}), 64,
              Hex("#2A2A40"), Amount(offer.Amount), Engine::UI::TextAnchor::MiddleLeft);

        auto buy = Place("Buy", row, {1.f, 0.5f}, {1.f, 0.5f}, {-190.f, 0.f}, {320.f, 128.f});
        auto edge = Shape(buy, Hex("#2E9A47"), 28.f, true);
        // Six units shorter and raised by three, the face meets the button's top and leaves a
        // darker lip of six at the bottom.
        auto buyFace = Place("Face", buy, {0.f, 0.f}, {1.f, 1.f}, {0.f, 3.f}, {0.f, -6.f});
        Shape(buyFace, Hex("#3DC25B"), 28.f);
        Label(Place("Price", buyFace, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {-24.f, 0.f}), 56,
              Engine::Scene::Color::White(), offer.Price.empty() ? std::string("-") : offer.Price,
              Engine::UI::TextAnchor::MiddleCenter);
        auto button = buy->AddComponent<Engine::UI::Button>();
        button->SetTargetGraphic(edge);
        // An offer without a price still gets its row, but with "-" on a button that can't be
        // pressed.
        button->SetInteractable(!offer.Price.empty());
        std::weak_ptr<BankWindowModel> weakModel = model;
        // The id is copied because the offers may be replaced while the button exists; a tap after
        // the model is gone does nothing.
        button->OnClick().AddListener([weakModel, id = offer.ProductId] {
            if (auto shown = weakModel.lock()) shown->Buy(id);
        });
        top += RowHeight + RowGap;
    }
}

std::shared_ptr<Engine::UI::Button> BankWindow::BuyButton(const std::string& productId) const {
    if (!_list) return nullptr;
    for (const auto& row : _list->Children()) {
        // Rows are named after their product id in Rebuild, which is what makes this lookup work.
        if (row->Name() != productId || !Engine::Scene::IsAlive(row)) continue;
        for (const auto& part : row->Children())
            if (part->Name() == "Buy") return part->GetComponent<Engine::UI::Button>();
    }
    return nullptr;
}

}  // namespace Game::Bank
