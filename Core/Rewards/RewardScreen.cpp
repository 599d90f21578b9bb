#include "Core/Rewards/RewardScreen.h"

#include "Core/Items/FormatExtensions.h"
#include "Core/Items/UI/ItemView.h"
#include "Core/Localization/LocalizationModule.h"
#include "Core/UI/AnchorManager.h"
#include "Core/UI/TemplateShapes.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Tasks/Awaitables.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace Core::Rewards {

namespace {

void Apply(const std::shared_ptr<Core::Localization::LocalizationModule>& module,
           const Core::Interface::Localization::LocalizationText& text) {
    if (!module) return;
    auto object = module->GetGameObject();
    if (!Engine::Scene::IsAlive(object)) return;
    if (text.Key().empty()) {
        object->SetActive(false);
        return;
    }
    module->UpdateKey(text);
    object->SetActive(true);
}

}  // namespace

Engine::Tasks::Task<> RewardScreen::ShowInitiation(Engine::Tasks::CancellationToken token) {
    auto self = SharedFromThis<RewardScreen>();
    _ready = _shown = _taken = false;
    co_await Window<RewardScreenModel>::ShowInitiation(token);
    if (auto model = Model()) {
        Apply(_views.header, model->Header);
        Apply(_views.notice, model->Notice);
        Apply(_views.footer, model->Footer);
    }
}

Engine::Tasks::Task<> RewardScreen::ShowCompletion(Engine::Tasks::CancellationToken token) {
    auto self = SharedFromThis<RewardScreen>();
    co_await Window<RewardScreenModel>::ShowCompletion(token);
    auto model = Model();
    if (model && model->AutoOpen) {
        _ready = true;
        OpenAsync(token).Forget();
    }
}

Engine::Tasks::Task<> RewardScreen::HideCompletion(Engine::Tasks::CancellationToken token) {
    auto self = SharedFromThis<RewardScreen>();
    ClearPage();
    co_await Window<RewardScreenModel>::HideCompletion(token);
}

// NOLINTNEXTLINE(performance-unnecessary-value-param) a coroutine keeps its arguments by value
Engine::Tasks::Task<> RewardScreen::OpenAsync(Engine::Tasks::CancellationToken token) {
    auto self = SharedFromThis<RewardScreen>();
    // Opening starts after the show has ended, so that a take may close the screen.
    co_await Engine::Tasks::NextFrame(token);
    if (!Engine::Scene::IsAlive(self)) co_return;
    ShowPage();
    _shown = true;
    if (auto model = Model(); model && model->AutoTake) Take();
}

// NOLINTNEXTLINE(performance-unnecessary-value-param) a coroutine keeps its arguments by value
Engine::Tasks::Task<> RewardScreen::NextAsync(Engine::Tasks::CancellationToken token) {
    auto self = SharedFromThis<RewardScreen>();
    auto model = Model();
    if (!model || !model->HasNextReward()) {
        Hide().Forget();
        co_return;
    }
    _shown = false;
    co_await Engine::Tasks::NextFrame(token);
    if (!Engine::Scene::IsAlive(self)) co_return;
    ShowPage();
    _shown = true;
    _taken = false;
    if (model->AutoTake) Take();
}

void RewardScreen::Take() {
    auto model = Model();
    if (!model) return;
    if (!_ready) {
        _ready = true;
        OpenAsync(model->CancellationToken()).Forget();
    } else if (_shown && !_taken) {
        _taken = true;
        NextAsync(model->CancellationToken()).Forget();
    }
}

void RewardScreen::ClearPage() {
    for (const auto& id : _anchors) Core::UI::AnchorManager::Unregister(id);
    _anchors.clear();
    for (const auto& row : _rows) Engine::Scene::Destroy(row);
    _rows.clear();
}

void RewardScreen::ShowPage() {
    ClearPage();
    auto model = Model();
    if (!model || !Engine::Scene::IsAlive(_views.entries)) return;
    const auto page = model->TakeNextReward();
    using Core::UI::TemplateShapes::Hex;
    using Core::UI::TemplateShapes::Place;
    using Core::UI::TemplateShapes::Shape;
    const float width = 220.f;
    const float start = -0.5f * width * static_cast<float>(page.size() > 0 ? page.size() - 1 : 0);
    for (std::size_t i = 0; i < page.size(); ++i) {
        const auto pack = page[i] ? page[i]->Pack() : nullptr;
        if (!pack) continue;
        auto row = Place("Entry", _views.entries, {0.5f, 0.5f}, {start + width * static_cast<float>(i), 0.f},
                         {200.f, 260.f});
        auto icon = Place("Icon", row, {0.5f, 1.f}, {0.f, -80.f}, {150.f, 150.f});
        // A flat disc until the item's own picture (of the pack's kind) is there.
        auto flat = Place("Flat", icon, {0.5f, 0.5f}, {0.f, 0.f}, {150.f, 150.f});
        Shape(flat, Hex("#FFC83D"), 75.f);
        auto picture = Place("Picture", icon, {0.5f, 0.5f}, {0.f, 0.f}, {150.f, 150.f});
        auto image = picture->AddComponent<Engine::UI::Image>();
        image->SetPreserveAspect(true);
        image->SetRaycastTarget(false);
        image->SetColor({1.f, 1.f, 1.f, 0.f});
        auto view = picture->AddComponent<Core::Items::UI::ItemView>();
        view->SetImage(image);
        view->SetPlaceholder(flat);
        view->SetPack(pack);
        auto label = Place("Amount", row, {0.5f, 0.f}, {0.f, 50.f}, {200.f, 80.f});
        auto text = label->AddComponent<Engine::UI::Text>();
        text->SetText(
            Core::Items::FormatExtensions::Format(pack, Core::Interface::Items::Format::DigitGrouping));
        text->SetFontSize(56);
        text->SetFontStyle(Engine::Render::FontStyle::Bold);
        text->SetAlignment(Engine::UI::TextAnchor::MiddleCenter);
        text->SetColor(Hex("#2A2A40"));
        text->SetRaycastTarget(false);
        if (auto id = Core::UI::AnchorManager::VerifyId(AnchorPrefix + pack->Reference().AssetGUID())) {
            Core::UI::AnchorManager::Register(*id, icon->GetTransform());
            _anchors.push_back(*id);
        }
        _rows.push_back(row);
    }
}

}  // namespace Core::Rewards
