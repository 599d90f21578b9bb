/*
 * Builds the reward screen, its two kinds of entry and the reward tooltip's content as object
 * trees, and files their builders in the template registry. Register hands over functions, so a
 * tree comes into being when its builder is called. The screen knows its entries by address alone,
 * which is why screen and entry templates are registered and removed together. Inside a builder
 * the parts are made first, and the component that drives them is added and wired afterwards. The
 * sizes and the spacing at the top are shared, so a change there moves several templates at once.
 */
#include "Core/Rewards/RewardTemplates.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Core/Interface/Audio/AudioReference.h"
#include "Core/Items/UI/ItemsUITemplates.h"
#include "Core/Items/UI/PackListView.h"
#include "Core/Localization/LocalizationModule.h"
#include "Core/Rewards/RewardEntryView.h"
#include "Core/Rewards/RewardListView.h"
#include "Core/Rewards/RewardScreen.h"
#include "Core/Rewards/RewardTooltipContent.h"
#include "Core/UI/Animation/UIAnimator.h"
#include "Core/UI/Base/Layered.h"
#include "Core/UI/Base/TemplateShapes.h"
#include "Core/UI/Base/UIContainer.h"
#include "Core/UI/Injection/UIModuleInjector.h"
#include "Core/UI/Injection/UIModuleRoot.h"
#include "Core/UI/Layout/DynamicLayout.h"
#include "Core/UI/Windows/TemplateParts.h"
#include "Core/UI/Windows/UIVeil.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Layout.h"
#include "Engine/UI/Text.h"

namespace Core::Rewards {

namespace {

using Core::UI::TemplateParts::AddEdgedButton;
using Core::UI::TemplateParts::FadingVeil;
using Core::UI::TemplateParts::Label;
using Core::UI::TemplateParts::Panel;
using Core::UI::TemplateParts::TitleBand;
using Core::UI::TemplateShapes::Hex;
using Core::UI::TemplateShapes::Place;
using Core::UI::TemplateShapes::Shape;
using Engine::Scene::Color;
using Engine::Scene::GameObject;
using Engine::Scene::Vec2;

constexpr Vec2 EntrySize{200.f, 240.f};
constexpr Vec2 SpecialEntrySize{260.f, 280.f};
// Serves as the gap between entries, the gap between rows and a term in the height EntryRows
// computes, so the three agree.
constexpr float RowSpacing = 20.f;
// Three plain entries need 3 * 200 + 2 * 20 = 640 of the 760 that Rows gives a row.
constexpr int EntriesPerRow = 3;
// "Audio/Chime": the rising chime of something won.
constexpr const char* ShowSound = "b7a10000000040000000000000000102";

// The screen's phases, each a state of its own length that any state moves to on its trigger.
std::shared_ptr<Engine::Animation::AnimatorController> ScreenController() {
    using namespace Engine::Animation;
    auto controller = std::make_shared<AnimatorController>();
    controller->name = "RewardScreen";
    AnimatorLayer layer;
    layer.name = "Base";
    // No transition leads back to Idle: once a trigger has fired, the controller stays among the
    // phases below.
    AnimatorState idle;
    idle.name = "Idle";
    layer.states.push_back(idle);
    const std::vector<std::pair<const char*, float>> phases{{RewardScreen::DISPLAY, 0.25f},
                                                            {RewardScreen::SHOW, 0.3f},
                                                            {RewardScreen::HIDE, 0.2f},
                                                            {RewardScreen::SHOW_REWARDS, 0.3f},
                                                            {RewardScreen::HIDE_REWARDS, 0.2f}};
    // One name serves as parameter, state, clip and condition, so the SHOW trigger reaches the
    // state called SHOW. The parts find each other by this string and must keep it in common.
    for (const auto& [name, length] : phases) {
        controller->parameters.push_back({name, AnimatorParameterType::Trigger, 0.f});
        AnimatorState state;
        state.name = name;
        state.clip = AnimationClip{name, length, false, {}};
        layer.states.push_back(state);
        AnimatorTransition to;
        to.to = name;
        to.conditions.push_back({name, AnimatorCondition::Mode::If, 0.f});
        // A trigger that fires while its own phase is current starts that phase again.
        to.canTransitionToSelf = true;
        layer.transitions.push_back(to);
    }
    // The layer is copied in, so it is added only after its states and transitions are complete.
    controller->layers.push_back(layer);
    return controller;
}

// One entry: the item's picture (a coin-coloured disc until it arrives) over its amount.
std::shared_ptr<GameObject> BuildEntry(const char* name, Vec2 size, const char* disc, bool special) {
    auto root = Place(name, nullptr, {0.5f, 0.5f}, {0.f, 0.f}, size);
    if (special) {
        // A soft halo marks what the feature gives on top.
        auto halo = Place("Halo", root, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
        // Anchors from corner to corner with zero offsets stretch the halo over the whole entry.
        // It is added before the icon and the amount so that it lies behind them.
        Shape(halo, Hex("#FFD23F55"), 48.f);
    }
    // The amount keeps its line under the icon.
    const float iconSide = std::min(size.x * 0.75f, size.y - 96.f);
    // The smaller bound decides the side: min(150, 144) = 144 for the plain entry, min(195, 184) =
    // 184 for the special one. The 96 kept free is the 76-high amount plus a gap of 10 above and
    // 10 below the icon; the offset of half a side plus 10 makes the upper gap.
    auto icon = Place("Icon", root, {0.5f, 1.f}, {0.f, -(iconSide * 0.5f + 10.f)}, {iconSide, iconSide});
    auto flat = Place("Flat", icon, {0.5f, 0.5f}, {0.f, 0.f}, {iconSide, iconSide});
    // A corner radius of half the side turns the square into a disc, 72 for a side of 144.
    Shape(flat, Hex(disc), iconSide * 0.5f);
    auto picture = Place("Picture", icon, {0.5f, 0.5f}, {0.f, 0.f}, {iconSide, iconSide});
    // The picture covers the same square as the disc. It starts with alpha 0, since an opaque
    // image without a picture would hide the disc behind a white square. It takes no raycasts, so
    // taps pass through it, and it keeps its aspect when the picture is not square.
    auto image = picture->AddComponent<Engine::UI::Image>();
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);
    image->SetColor({1.f, 1.f, 1.f, 0.f});
    auto amount = Place("Amount", root, {0.5f, 0.f}, {0.f, 38.f}, {size.x, 76.f});
    auto text = Core::UI::TemplateParts::Text(amount, special ? 64 : 56, Engine::Render::FontStyle::Bold,
                                              Hex("#2A2A40"));
    auto view = root->AddComponent<RewardEntryView>();
    // The view gets both the image and the disc, as it has to put one in place of the other when
    // the picture arrives.
    view->SetViews(nullptr, image, text, flat);
    return root;
}

// The registry is given functions without parameters, so each kind of entry needs its own wrapper
// to fix name, size and colour.
std::shared_ptr<GameObject> BuildEntryView() {
    return BuildEntry("RewardEntryView", EntrySize, "#FFC83D", false);
}

std::shared_ptr<GameObject> BuildSpecialEntryView() {
    return BuildEntry("RewardEntryViewSpecial", SpecialEntrySize, "#FFC83D", true);
}

// A row takes EntriesPerRow entries before the next one is used.
std::shared_ptr<Core::UI::DynamicLayout> Rows(const std::shared_ptr<GameObject>& parent,
                                              const std::string& name, Vec2 position, int rows,
                                              float rowHeight) {
    return RewardTemplates::EntryRows(parent, name, position, 760.f, rows, rowHeight, EntriesPerRow);
}

// Confetti over the title band, switched on once the screen has appeared.
std::shared_ptr<GameObject> Confetti(const std::shared_ptr<GameObject>& panel) {
    // The celebration bursts over the title band on purpose.
    auto root = Place("Particles", panel, {0.5f, 1.f}, {0.f, -40.f}, {840.f, 200.f});
    root->AddComponent<Core::UI::Layered>();
    struct Piece {
        Vec2 at;
        float side;
        const char* colour;
    };
    // Positions are offsets from the middle of the 840 by 200 area, with three pieces on either
    // side so that the middle of the title stays free.
    const std::vector<Piece> pieces{{{-380.f, 40.f}, 26.f, "#FFC83D"}, {{-300.f, 90.f}, 18.f, "#37D0FF"},
                                    {{-220.f, 60.f}, 22.f, "#FF5C5C"}, {{220.f, 70.f}, 22.f, "#7ED957"},
                                    {{300.f, 95.f}, 18.f, "#FFC83D"},  {{380.f, 45.f}, 26.f, "#B57BFF"}};
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        auto piece = Place("Piece" + std::to_string(i + 1), root, {0.5f, 0.5f}, pieces[i].at,
                           {pieces[i].side, pieces[i].side});
        // A radius of 0.3 of the side stays below half, so a piece is a rounded square: 7.8 for a
        // side of 26, where a disc would need 13.
        Shape(piece, Hex(pieces[i].colour), pieces[i].side * 0.3f);
    }
    // Starts switched off; the screen gets this object through its views.
    root->SetActive(false);
    return root;
}

// A row of pack views, each item with its amount, in a tooltip's bubble.
std::shared_ptr<GameObject> BuildTooltipContent() {
    auto root = Place("RewardTooltipContent", nullptr, {0.5f, 0.5f}, {0.f, 0.f}, {576.f, 240.f});
    // Repeats the object's size as its preferred size, so that a layout around the tooltip content
    // reserves the same 576 by 240.
    auto element = root->AddComponent<Engine::UI::LayoutElement>();
    element->SetPreferredWidth(576.f);
    element->SetPreferredHeight(240.f);
    auto row = root->AddComponent<Engine::UI::HorizontalLayoutGroup>();
    row->SetSpacing(RowSpacing);
    row->SetAlignment(Engine::UI::ChildAlignment::MiddleCenter);
    // Without forced expansion the packs stay together in the middle, 20 apart, instead of being
    // spread over the full width.
    row->SetChildForceExpandWidth(false);
    row->SetChildForceExpandHeight(false);
    auto list = root->AddComponent<Core::Items::UI::PackListView>();
    list->SetElement(
        Core::Common::TemplateReference(std::string(Core::Items::UI::ItemsUITemplates::PackView)));
    auto content = root->AddComponent<RewardTooltipContent>();
    // The content holds the list weakly; the list lives as a component of this same object.
    content->SetRewards(list);
    content->SetAssetKey(RewardTooltipContentInjection::DefaultKey);
    return root;
}

std::shared_ptr<GameObject> BuildRewardScreen() {
    auto root = Place("RewardScreen", nullptr, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});

    // The veil dims the level behind; a tap on it takes the page like the button.
    auto veil = FadingVeil(root, Hex("#10113ACC"));

    // The panel hangs under its own node beside the veil, so that the container can move the one
    // and fade the other independently.
    auto content = Place("Root", root, {0.5f, 0.5f}, {0.f, 0.f}, {880.f, 1000.f});
    auto panel = Panel(content);
    auto band = TitleBand(panel, "TitleBand", 160.f);

    // Collects the parts while they are built; the screen receives them in one call at the end.
    RewardScreenViews views;
    views.header = Label(band, "Header", {0.5f, 0.5f}, {0.f, 0.f}, {760.f, 120.f}, 72,
                         Engine::Render::FontStyle::Bold, Color::White());
    if (auto text = views.header->Target()) text->SetOutline(Hex("#1E1F4A"), 4.f);
    views.notice = Label(panel, "Notice", {0.5f, 0.5f}, {0.f, 290.f}, {760.f, 100.f}, 44,
                         Engine::Render::FontStyle::Regular, Hex("#6B6F8A"));

    // A feature's decoration (a chest, a gift) goes above the rows.
    auto icons = Place("Icons", panel, {0.5f, 0.5f}, {0.f, 160.f}, {300.f, 200.f});
    // The ID is the name by which an injected module picks this place. The injector can reach only
    // the roots it is given here.
    auto iconRoot = icons->AddComponent<Core::UI::UIModuleRoot>();
    iconRoot->SetID("Icons");
    views.injector = root->AddComponent<Core::UI::UIModuleInjector>();
    views.injector->SetRoots({iconRoot});

    // One row for special entries and two for plain ones, which gives the plain entries 2 * 3 = 6
    // slots.
    views.specialRows = Rows(panel, "SpecialRows", {0.f, 170.f}, 1, SpecialEntrySize.y);
    views.rows = Rows(panel, "Rows", {0.f, -60.f}, 2, EntrySize.y);

    // The entries start at the list's origin, in the middle of the rows, and fly out to them.
    auto listObject = Place("Entries", panel, {0.5f, 0.5f}, {0.f, 40.f}, {10.f, 10.f});
    views.list = listObject->AddComponent<RewardListView>();
    // Entries are named by address, so their templates must be registered before the list spawns
    // its first one.
    views.list->SetElement(Core::Common::TemplateReference(std::string(RewardTemplates::EntryAddress)));
    views.list->SetSpecialElement(
        Core::Common::TemplateReference(std::string(RewardTemplates::SpecialEntryAddress)));
    views.list->SetHideHidden(true);

    views.particles = Confetti(panel);

    auto take = Place("Take", panel, {0.5f, 0.f}, {0.f, 120.f}, {420.f, 128.f});
    auto button = AddEdgedButton(take, "#3DC25B", "#2E9A47").button;
    views.footer = Label(take, "Footer", {0.5f, 0.5f}, {0.f, 0.f}, {380.f, 100.f}, 56,
                         Engine::Render::FontStyle::Bold, Color::White());

    // The engine's animator runs the phases; the screen is given the UIAnimator around it and not
    // the animator itself.
    auto animator = root->AddComponent<Engine::Animation::Animator>(ScreenController());
    views.animator = root->AddComponent<Core::UI::UIAnimator>();
    views.animator->SetAnimators({animator});

    root->AddComponent<Core::UI::UIContainer>()->SetParts(content->GetRectTransform(), veil, nullptr,
                                                          nullptr);
    // Last, so that it wakes with its parts in place.
    auto screen = root->AddComponent<RewardScreen>();
    screen->SetViews(views);
    screen->SetSounds(Core::Interface::Audio::AudioReference(std::string(ShowSound)), {});
    // The listener belongs to the button, and a strong pointer in it would keep the screen alive
    // for as long as the button exists. A successful lock shows only that the pointer is still
    // held somewhere, so IsAlive also rules out a screen already destroyed in the scene.
    std::weak_ptr<RewardScreen> weak = screen;
    button->OnClick().AddListener([weak] {
        if (auto held = weak.lock(); held && Engine::Scene::IsAlive(held)) held->Take();
    });
    return root;
}

}  // namespace

// The tooltip content goes under the key its injection falls back to, so an injection without a
// key of its own finds it.
void RewardTemplates::Register() {
    auto& registry = Engine::Scene::TemplateRegistry::Instance();
    registry.Register(RewardScreenModel::DefaultTemplate, &BuildRewardScreen);
    registry.Register(EntryAddress, &BuildEntryView);
    registry.Register(SpecialEntryAddress, &BuildSpecialEntryView);
    registry.Register(RewardTooltipContentInjection::DefaultKey, &BuildTooltipContent);
}

// Mirrors Register key by key: a template added there has to be removed here too.
void RewardTemplates::Unregister() {
    auto& registry = Engine::Scene::TemplateRegistry::Instance();
    registry.Unregister(RewardScreenModel::DefaultTemplate);
    registry.Unregister(EntryAddress);
    registry.Unregister(SpecialEntryAddress);
    registry.Unregister(RewardTooltipContentInjection::DefaultKey);
}

std::shared_ptr<Core::UI::DynamicLayout> RewardTemplates::EntryRows(const std::shared_ptr<GameObject>& parent,
                                                                    const std::string& name, Vec2 position,
                                                                    float width, int rows, float rowHeight,
                                                                    int perRow) {
    // The height is the rows plus the gaps between them: two rows of 240 give 480 + 20 = 500, one
    // row of 280 gives 280 with no gap. There must be at least one row, as zero would give a
    // height of -20.
    auto object =
        Place(name, parent, {0.5f, 0.5f}, position,
              {width, rowHeight * static_cast<float>(rows) + RowSpacing * static_cast<float>(rows - 1)});
    auto column = object->AddComponent<Engine::UI::VerticalLayoutGroup>();
    column->SetSpacing(RowSpacing);
    column->SetAlignment(Engine::UI::ChildAlignment::MiddleCenter);
    column->SetChildForceExpandWidth(false);
    column->SetChildForceExpandHeight(false);
    std::vector<std::shared_ptr<Engine::UI::LayoutGroup>> groups;
    for (int i = 0; i < rows; ++i) {
        // Rows are all placed at the same spot, because the column's layout group sets their real
        // positions.
        auto rowObject =
            Place("Row" + std::to_string(i + 1), object, {0.5f, 0.5f}, {0.f, 0.f}, {width, rowHeight});
        auto row = rowObject->AddComponent<Engine::UI::HorizontalLayoutGroup>();
        row->SetSpacing(RowSpacing);
        row->SetAlignment(Engine::UI::ChildAlignment::MiddleCenter);
        row->SetChildForceExpandWidth(false);
        row->SetChildForceExpandHeight(false);
        rowObject->SetActive(false);
        groups.push_back(row);
    }
    auto layout = object->AddComponent<Core::UI::DynamicLayout>();
    // The groups are handed over from the top row down, which is the order in which they are
    // filled.
    layout->SetGroups(std::move(groups));
    layout->SetGroupSizeLimit(perRow);
    // Neither the rows nor this object are switched on again here; that is left to whoever uses
    // the returned layout.
    object->SetActive(false);
    return layout;
}

}  // namespace Core::Rewards
