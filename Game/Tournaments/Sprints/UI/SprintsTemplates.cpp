#include "Game/Tournaments/Sprints/UI/SprintsTemplates.h"

#include <memory>
#include <string>

#include "Core/Items/UI/PackListView.h"
#include "Core/Localization/LocalizationModule.h"
#include "Core/UI/Base/TemplateShapes.h"
#include "Core/UI/Windows/TemplateParts.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Layout.h"
#include "Engine/UI/Text.h"
#include "Game/Tournaments/Sprints/UI/SprintsRewardViews.h"
#include "Game/Tournaments/Sprints/UI/SprintsWelcomeWindow.h"

namespace Game::Tournaments::Sprints {

namespace {

using Core::UI::TemplateShapes::Hex;
using Core::UI::TemplateShapes::Place;
using Core::UI::TemplateShapes::Shape;
using Engine::Scene::Color;
using Engine::Scene::GameObject;
using Engine::Scene::Vec2;

constexpr const char* Ink = "#2A2A40";

std::shared_ptr<Engine::UI::Text> Caption(const std::shared_ptr<GameObject>& parent, const std::string& name,
                                          Vec2 anchor, Vec2 position, Vec2 size, int fontSize, Color color) {
    auto object = Place(name, parent, anchor, position, size);
    return Core::UI::TemplateParts::Text(object, fontSize, Engine::Render::FontStyle::Bold, color);
}

std::shared_ptr<Core::Items::UI::PackListView> Row(const std::shared_ptr<GameObject>& object) {
    auto row = object->AddComponent<Engine::UI::HorizontalLayoutGroup>();
    row->SetSpacing(16.f);
    row->SetAlignment(Engine::UI::ChildAlignment::MiddleCenter);
    row->SetChildForceExpandWidth(false);
    row->SetChildForceExpandHeight(false);
    auto list = object->AddComponent<Core::Items::UI::PackListView>();
    list->SetElement(Core::Common::TemplateReference(std::string(SprintsTemplates::RewardItemAddress)));
    return list;
}

// A pack's picture over its amount.
std::shared_ptr<GameObject> BuildRewardItem() {
    auto root = Place("SprintsRewardItem", nullptr, {0.5f, 0.5f}, {0.f, 0.f}, {150.f, 170.f});
    auto element = root->AddComponent<Engine::UI::LayoutElement>();
    element->SetPreferredWidth(150.f);
    element->SetPreferredHeight(170.f);
    auto iconObject = Place("Icon", root, {0.5f, 1.f}, {0.f, -55.f}, {110.f, 110.f});
    auto icon = iconObject->AddComponent<Engine::UI::Image>();
    icon->SetPreserveAspect(true);
    icon->SetRaycastTarget(false);
    auto count = Caption(root, "Count", {0.5f, 0.f}, {0.f, 28.f}, {150.f, 52.f}, 40, Hex(Ink));
    root->AddComponent<SprintsRewardItemView>()->SetViews(icon, count);
    return root;
}

// One chest's packs in a row.
std::shared_ptr<GameObject> BuildTooltip() {
    auto root = Place("SprintsTooltip", nullptr, {0.5f, 0.5f}, {0.f, 0.f}, {520.f, 190.f});
    auto element = root->AddComponent<Engine::UI::LayoutElement>();
    element->SetPreferredWidth(520.f);
    element->SetPreferredHeight(190.f);
    auto list = Row(root);
    root->AddComponent<SprintsTooltipContent>()->SetItems(list);
    return root;
}

// Places 1, 2 and 3, each a medal before its packs.
std::shared_ptr<GameObject> BuildWelcomeTooltip() {
    constexpr float RowHeight = 180.f;
    auto root = Place("SprintsWelcomeTooltip", nullptr, {0.5f, 0.5f}, {0.f, 0.f}, {620.f, RowHeight * 3.f});
    auto element = root->AddComponent<Engine::UI::LayoutElement>();
    element->SetPreferredWidth(620.f);
    element->SetPreferredHeight(RowHeight * 3.f);
    const char* medals[] = {"#FFC83D", "#C9CEE0", "#D08A4E"};
    std::shared_ptr<Core::Items::UI::PackListView> rows[3];
    for (int place = 0; place < 3; ++place) {
        auto line = Place("Place" + std::to_string(place + 1), root, {0.f, 1.f}, {1.f, 1.f}, {0.5f, 1.f},
                          {0.f, -RowHeight * static_cast<float>(place)}, {0.f, RowHeight});
        auto medal = Place("Medal", line, {0.f, 0.5f}, {60.f, 0.f}, {88.f, 88.f});
        Shape(medal, Hex(medals[place]), 44.f);
        Caption(medal, "Place", {0.5f, 0.5f}, {0.f, 0.f}, {80.f, 80.f}, 48, Color::White())
            ->SetText(std::to_string(place + 1));
        auto packs = Place("Rewards", line, {0.f, 0.f}, {1.f, 1.f}, {60.f, 0.f}, {-120.f, 0.f});
        rows[place] = Row(packs);
    }
    root->AddComponent<SprintsWelcomeTooltipContent>()->SetRows(rows[0], rows[1], rows[2]);
    return root;
}

// The introduction: a boat on its lane under the title, the target in the sentence, the
// duration on a chip with the rewards button beside it, and the start button.
std::shared_ptr<GameObject> BuildWelcomeWindow() {
    auto frame = Core::UI::TemplateParts::Dialog(
        "SprintsWelcomeWindow", 1180.f, 820.f,
        {"sprints.welcome.header", "Sprint race", SprintsTemplates::WelcomeTextKey,
         "Be the first to reach {0} points! The fastest racers win chests."},
        true);
    const auto& panel = frame.panel;
    auto lane = Place("Lane", panel, {0.5f, 0.5f}, {0.f, 60.f}, {520.f, 60.f});
    Shape(lane, Hex("#E9ECF5"), 30.f);
    Shape(Place("Finish", lane, {1.f, 0.5f}, {-30.f, 0.f}, {20.f, 60.f}), Hex("#3DC25B"), 6.f);
    Shape(Place("Boat", lane, {0.f, 0.5f}, {70.f, 0.f}, {96.f, 96.f}), Hex("#FFD23F"), 48.f);

    auto chip = Place("Duration", panel, {0.5f, 0.f}, {-70.f, 330.f}, {380.f, 96.f});
    Shape(chip, Hex("#E9ECF5"), 28.f);
    auto duration = Caption(chip, "Text", {0.5f, 0.5f}, {0.f, 0.f}, {340.f, 80.f}, 44, Hex(Ink));
    auto infoObject = Place("Info", panel, {0.5f, 0.f}, {200.f, 330.f}, {110.f, 110.f});
    auto info = Core::UI::TemplateParts::AddEdgedButton(infoObject, "#3D8BFF", "#2E6BC4", 55.f);
    Caption(infoObject, "Glyph", {0.5f, 0.5f}, {0.f, 0.f}, {90.f, 90.f}, 56, Color::White())->SetText("?");

    auto start = Core::UI::TemplateParts::KitButton(panel, "Start", {0.f, 150.f}, {480.f, 128.f}, "#3DC25B",
                                                    "#2E9A47", "sprints.welcome.start", "Start");
    SprintsWelcomeWindow::Views views;
    views.duration = duration;
    views.description = frame.body;
    views.tooltipAnchor = infoObject->GetTransform();
    views.tooltip = SprintsTemplates::WelcomeTooltipAddress;
    auto window = frame.root->AddComponent<SprintsWelcomeWindow>();
    window->SetViews(views);
    const std::weak_ptr<SprintsWelcomeWindow> weak = window;
    Core::UI::TemplateParts::OnClickCall(start, weak, &SprintsWelcomeWindow::OnStartClick);
    Core::UI::TemplateParts::OnClickCall(info.button, weak, &SprintsWelcomeWindow::OnInfoClick);
    return frame.root;
}

}  // namespace

void SprintsTemplates::Register() {
    auto& registry = Engine::Scene::TemplateRegistry::Instance();
    registry.Register(WelcomeWindowAddress, &BuildWelcomeWindow);
    registry.Register(WelcomeTooltipAddress, &BuildWelcomeTooltip);
    registry.Register(TooltipAddress, &BuildTooltip);
    registry.Register(RewardItemAddress, &BuildRewardItem);
}

void SprintsTemplates::Unregister() {
    auto& registry = Engine::Scene::TemplateRegistry::Instance();
    for (const char* address :
         {WelcomeWindowAddress, WelcomeTooltipAddress, TooltipAddress, RewardItemAddress})
        registry.Unregister(address);
}

}  // namespace Game::Tournaments::Sprints
