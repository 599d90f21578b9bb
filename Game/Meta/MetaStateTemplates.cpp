/*
 * Builds the home screen in code: the HUD's object tree, the scene's camera and background, and
 * the state's configuration. Register puts the HUD's builder and the features' templates in the
 * registry, and StateConfig names the HUD by the same key. BuildContext makes the scene object
 * whose installer calls InstallScene, which binds the home state, the camera and the features in
 * that order. Within the HUD, taps reach the components through weak references, and feature
 * widgets enter through the module injector wired in BuildMetaHUD.
 */
#include "Game/Meta/MetaStateTemplates.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "Core/GameState/GameStateConfig.h"
#include "Core/GameState/StateSceneContext.h"
#include "Core/Items/UI/ItemCounters.h"
#include "Core/Items/UI/ItemWidget.h"
#include "Core/Items/UI/RechargeableWidget.h"
#include "Core/Localization/LocalizationModule.h"
#include "Core/UI/Animation/UIAnimator.h"
#include "Core/UI/Base/AbstractSwitchButton.h"
#include "Core/UI/Base/SwitchMenu.h"
#include "Core/UI/Base/TemplateShapes.h"
#include "Core/UI/Injection/UIModuleInjector.h"
#include "Core/UI/Injection/UIModuleRoot.h"
#include "Core/UI/Layout/Anchor.h"
#include "Core/UI/Layout/LayoutAudit.h"
#include "Core/UI/Layout/SafeArea.h"
#include "Core/UI/StateViews/StateViewActivity.h"
#include "Core/UI/StateViews/StateViewContainer.h"
#include "Core/UI/Windows/TemplateParts.h"
#include "Engine/Container/Container.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Render/Texture.h"
#include "Engine/Render/Vertex.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Layout.h"
#include "Engine/UI/Text.h"
#include "Game/DailyQuest/DailyQuestInstaller.h"
#include "Game/DailyQuest/DailyQuestTemplates.h"
#include "Game/DailyReward/DailyRewardConfig.h"
#include "Game/DailyReward/DailyRewardInstaller.h"
#include "Game/DailyReward/DailyRewardTemplates.h"
#include "Game/HUD/HUDCounters.h"
#include "Game/Interface/GameFlow/CameraId.h"
#include "Game/JourneyMeta/JourneyInstaller.h"
#include "Game/JourneyMeta/JourneyTemplates.h"
#include "Game/JourneyMeta/PlayButton.h"
#include "Game/JourneyMeta/View/BoardClip.h"
#include "Game/JourneyMeta/View/ViewConfig.h"
#include "Game/Meta/MetaHUD.h"
#include "Game/Meta/MetaInstaller.h"
#include "Game/Quillon/UI/Home/MetaLevelState.h"
#include "Game/Settings/SettingsButton.h"
#include "Game/Settings/SettingsWindowTemplates.h"
#include "Game/Tournaments/Leagues/LeaguesActions.h"
#include "Game/Tournaments/Leagues/UI/LeaguesSwitchButton.h"

namespace Game::Meta {

namespace {

using Core::UI::TemplateShapes::Place;
using Engine::Scene::Color;
using Engine::Scene::GameObject;

// At the reference resolution: a 48 px margin, the counters' pills.
constexpr float Margin = 48.f;
// Taken from the counters themselves, so that the bar, the "+" buttons and the settings button
// follow when the counters change size.
constexpr float PillWidth = Core::Items::UI::ItemCounters::Width;
constexpr float PillHeight = Core::Items::UI::ItemCounters::Height;
constexpr float WidgetColumnWidth = 180.f;

// A ribbon over the play button's top edge that warns of a hard next level; hidden otherwise.
void AddNextLevelState(const std::shared_ptr<GameObject>& playButton) {
    auto ribbon = Place("NextLevelState", playButton, {0.5f, 1.f}, {0.f, 12.f}, {340.f, 72.f});
    // Stretched over the whole ribbon: anchors from corner to corner with no extra size.
    auto badge = Place("HardLevel", ribbon, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    Core::UI::TemplateShapes::Shape(badge, Core::UI::TemplateShapes::Hex("#FF4D6D"), 36.f);
    auto label = Core::UI::TemplateParts::Label(badge, "Text", {0.5f, 0.5f}, {0.f, 2.f}, {320.f, 64.f}, 34,
                                                Engine::Render::FontStyle::Bold, Color::White());
    label->SetKey("core.level.hard");
    auto shown = ribbon->AddComponent<Core::UI::StateViewActivity>();
    // Only the badge is switched on and off. The ribbon stays active, because it carries the state
    // container and the component that drives it.
    shown->SetTarget(badge);
    Core::UI::StateViewActivityData hard;
    hard.SetStates({"HardLevel"});
    hard.Active = true;
    shown->Data().push_back(hard);
    auto states = ribbon->AddComponent<Core::UI::StateViewContainer>();
    states->SetStates({"HardLevel", "Positive"});
    // Not validated: that would re-collect the play button's own container above it.
    states->SetViews({shown});
    // "Positive" is not among the states that show the badge, so the ribbon starts out hidden
    // until the level state says otherwise.
    states->SetState("Positive");
    ribbon->AddComponent<Game::Quillon::MetaLevelState>()->SetStateViewContainer(states);
}

// The round "+" on a counter's right end that opens the shop or the lives restore.
std::shared_ptr<Engine::UI::Button> PlusButton(const std::shared_ptr<GameObject>& pill, const char* name) {
    // Anchored to the middle of the pill's right edge and moved in by half the pill's height,
    // which centres it in the pill's rounded end.
    auto object = Place(name, pill, {1.f, 0.5f}, {-PillHeight * 0.5f, 0.f}, {84.f, 84.f});
    // A radius of 42 is half of the 84 px side, which makes the square a circle.
    auto parts = Core::UI::TemplateParts::AddEdgedButton(object, "#3DC25B", "#2E9A47", 42.f);
    auto plus = Place("Plus", parts.face->GetGameObject(), {0.5f, 0.5f}, {0.f, 2.f}, {84.f, 84.f});
    Core::UI::TemplateParts::Text(plus, 56, Engine::Render::FontStyle::Bold, Color::White())->SetText("+");
    return parts.button;
}

// The round settings button at the bar's right end, three white bars on blue.
void AddSettingsButton(const std::shared_ptr<GameObject>& bar) {
    auto object =
        Place("SettingsButton", bar, {1.f, 0.5f}, {-PillHeight * 0.5f, 0.f}, {PillHeight, PillHeight});
    // Half the side as radius again gives a circle, here as tall as the counters.
    auto parts = Core::UI::TemplateParts::AddEdgedButton(object, "#3D8BFF", "#2B63C0", PillHeight * 0.5f);
    // The steps -1, 0 and 1 put the bars at -18, 0 and 18 px. Each is 9 px high, so the gaps
    // between them are 9 px too, and the 4.5 px radius rounds their ends fully.
    for (int i = -1; i <= 1; ++i) {
        auto line = Place("Line", parts.face->GetGameObject(), {0.5f, 0.5f},
                          {0.f, 18.f * static_cast<float>(i)}, {48.f, 9.f});
        Core::UI::TemplateShapes::Shape(line, Color::White(), 4.5f);
    }
    auto opener = object->AddComponent<Game::Settings::SettingsButton>();
    opener->SetWindow(Game::Settings::SettingsWindowTemplates::HomeAddress);
    // The listener is stored in a button on the same object as the opener. A strong capture would
    // let that listener keep the opener alive; the weak one simply does nothing once it is gone.
    const std::weak_ptr<Game::Settings::SettingsButton> weak = opener;
    parts.button->OnClick().AddListener([weak] {
        if (auto button = weak.lock()) button->OnClick();
    });
}

// Makes one tab of the switch menu: an edged button, a switch component chosen by the leagues
// flag, and a localised caption. The tab is not yet tied to the menu; the caller must pass it the
// menu through Initialize.
std::shared_ptr<Core::UI::AbstractSwitchButton> Tab(const std::shared_ptr<GameObject>& menu, const char* name,
                                                    float x, const char* caption, bool leagues) {
    auto object = Place(name, menu, {0.5f, 0.5f}, {x, 0.f}, {300.f, 128.f});
    auto parts = Core::UI::TemplateParts::AddEdgedButton(object, "#3D8BFF", "#2E6BC4");
    // Held by the base type, so that the caption, the listener and the caller treat both kinds of
    // tab alike.
    std::shared_ptr<Core::UI::AbstractSwitchButton> tab;
    if (leagues) {
        auto button = object->AddComponent<Game::Tournaments::Leagues::LeaguesSwitchButton>();
        button->SetTooltipAnchor(object->GetTransform());
        // The place tooltip of the leagues stands above this tab.
        object->AddComponent<Core::UI::Anchor>()->SetId(
            Game::Tournaments::Leagues::LeaguesUpdateAction::Anchor);
        tab = button;
    } else {
        tab = object->AddComponent<Core::UI::SwitchButton>();
    }
    auto label = Core::UI::TemplateParts::Label(object, "Caption", {0.5f, 0.5f}, {0.f, 4.f}, {280.f, 100.f},
                                                44, Engine::Render::FontStyle::Bold, Color::White());
    // The caption is a localisation key, not the text itself.
    label->SetKey(caption);
    // A caption shrinks to stay on one line.
    if (auto text = label->Target()) text->SetWrap(false);
    // Weak for the same reason as in the settings button: the listener must not own the component
    // it calls.
    const std::weak_ptr<Core::UI::AbstractSwitchButton> weak = tab;
    parts.button->OnClick().AddListener([weak] {
        if (auto button = weak.lock()) button->Switch();
    });
    return tab;
}

// Builds the HUD's tree from the root down and wires it as it goes: counters and settings at the
// top, the widget column on the left, the play button and tabs at the bottom. The tree is returned
// unparented, and the MetaHUD component on its root receives the animator and the module injector
// here.
std::shared_ptr<GameObject> BuildMetaHUD() {
    auto root = GameObject::CreateUI("MetaHUD");
    auto rect = root->GetRectTransform();
    rect->SetAnchorMin({0.f, 0.f});
    rect->SetAnchorMax({1.f, 1.f});
    rect->SetSizeDelta({0.f, 0.f});
    // Kept out of the notch and the system bars; the margins below come on top.
    root->AddComponent<Core::UI::SafeArea>();
    auto hud = root->AddComponent<MetaHUD>();
    hud->SetAnimator(root->AddComponent<Core::UI::UIAnimator>());
    // The button listeners below sit in children of the HUD's own object, so they hold it weakly
    // and go quiet once it is destroyed.
    const std::weak_ptr<MetaHUD> weak = hud;

    // The coins and lives counters along the top, each with its "+" (the lives one always
    // there, also when no life is missing, in place of the counter's own).
    auto bar =
        Place("Bar", root, {0.f, 1.f}, {1.f, 1.f}, {0.5f, 1.f}, {0.f, -Margin}, {-2.f * Margin, PillHeight});
    // The map is drawn only below the counters (their padding clear of its numbers).
    Place("MapClipTop", bar, {0.5f, 0.f}, {0.f, -Core::UI::LayoutAudit::Padding}, {0.f, 0.f})
        ->AddComponent<Core::UI::Anchor>()
        ->SetId(Game::JourneyMeta::View::BoardClip::ClipTopAnchor);
    // The two pills mirror each other about the bar's centre, each moved out by half its width
    // plus 24 px. Their inner edges stand at -24 and 24, which leaves a 48 px gap whatever the
    // pill width.
    auto coins = Game::HUD::HUDCounters::AddCoins(bar, {0.5f, 0.5f}, {-PillWidth * 0.5f - 24.f, 0.f}, true);
    auto lives = Game::HUD::HUDCounters::AddLives(bar, {0.5f, 0.5f}, {PillWidth * 0.5f + 24.f, 0.f}, true);
    auto shop = PlusButton(coins->GetGameObject(), "ShopButton");
    shop->OnClick().AddListener([weak] {
        if (auto h = weak.lock()) h->ShowBank();
    });
    coins->SetButtons(shop, nullptr);
    Game::HUD::HUDCounters::AddGemsTarget(shop->GetGameObject());
    auto restore = PlusButton(lives->GetGameObject(), "LivesButton");
    // Goes through the HUD, not straight to the restore manager, so the tutorial lock is checked
    // first.
    restore->OnClick().AddListener([weak] {
        if (auto h = weak.lock()) h->RestoreLives();
    });
    lives->SetButtons(restore, nullptr);
    AddSettingsButton(bar);

    // The features' widgets in a column on the left, under the counters.
    auto widgetsObject = Place("Widgets", root, {0.f, 1.f}, {0.f, 1.f}, {0.f, 1.f},
                               {Margin, -2.f * Margin - PillHeight}, {WidgetColumnWidth, 640.f});
    // The column begins one margin below the bar: the bar's top is at -48 and its bottom a pill
    // height lower, and a second 48 px follows. The group only stacks its children 24 px apart.
    // With control and expansion off, each widget keeps the size it came with.
    auto column = widgetsObject->AddComponent<Engine::UI::VerticalLayoutGroup>();
    column->SetSpacing(24.f);
    column->SetAlignment(Engine::UI::ChildAlignment::UpperCenter);
    column->SetChildControlWidth(false);
    column->SetChildControlHeight(false);
    column->SetChildForceExpandWidth(false);
    column->SetChildForceExpandHeight(false);
    // This root is where injected widgets end up. The injector is given the root and the HUD the
    // injector, which completes the path from the HUD's event handlers to this column.
    auto widgets = widgetsObject->AddComponent<Core::UI::UIModuleRoot>();
    widgets->SetID(MetaStateTemplates::WidgetsRoot);
    auto injector = root->AddComponent<Core::UI::UIModuleInjector>();
    injector->SetRoots({widgets});
    hud->SetModuleInjector(injector);

    // The map's anchor above the play button, the play button, then the switch menu.
    auto mapAnchor = Place("StartMapAnchor", root, {0.5f, 0.f}, {0.f, 640.f}, {10.f, 10.f});
    // A bare marker with no graphic; the id is what identifies it.
    mapAnchor->AddComponent<Core::UI::Anchor>()->SetId("start_map_anchor");
    // The ribbon becomes a child of the play button, so it moves and hides along with it.
    AddNextLevelState(Game::JourneyMeta::JourneyTemplates::AddPlayButton(root)->GetGameObject());
    auto menuObject =
        Place("SwitchMenu", root, {0.f, 0.f}, {1.f, 0.f}, {0.5f, 0.f}, {0.f, Margin}, {-2.f * Margin, 128.f});
    auto menu = menuObject->AddComponent<Core::UI::SwitchMenu>();
    // Tabs 300 px wide centred at -170 and 170 cover -320 to -20 and 20 to 320, leaving 40 px
    // between them.
    auto home = Tab(menuObject, "HomeTab", -170.f, MetaStateTemplates::HomeTabKey, false);
    auto leagues = Tab(menuObject, "LeaderboardTab", 170.f, MetaStateTemplates::LeaderboardTabKey, true);
    // Each tab learns its menu before the menu is given the tabs, so both are ready when
    // SetButtons runs.
    home->Initialize(menu);
    leagues->Initialize(menu);
    menu->SetButtons({home, leagues}, home);
    return root;
}

// The home screen's background gradient, top to bottom, on the camera so that it stays in
// view; larger than the map's view of any phone's aspect.
void AddBackground(const std::shared_ptr<GameObject>& camera) {
    constexpr int Height = 256;
    const auto top = Engine::Render::Rgba8::FromHex("#2B2D6E");
    const auto bottom = Engine::Render::Rgba8::FromHex("#4B3F9E");
    std::vector<std::uint8_t> rgba;
    // One pixel per row at four bytes each, 1024 bytes in all, reserved at once so that the
    // inserts never reallocate.
    rgba.reserve(static_cast<std::size_t>(Height) * 4);
    for (int row = 0; row < Height; ++row) {
        // Divided by Height - 1, not Height, so that the ends are exact: row 0 gives 0, the top
        // colour, and row 255 gives 1, the bottom colour.
        const float t = static_cast<float>(row) / static_cast<float>(Height - 1);
        // Blends one channel as float, so a falling channel works as well as a rising one, and
        // rounds to the nearest value. At row 128, t is about 0.502: red goes from 43 towards 75
        // and gives 59, green from 45 towards 63 gives 54, and blue from 110 towards 158 gives
        // 134.
        auto mix = [t](std::uint8_t a, std::uint8_t b) {
            return static_cast<std::uint8_t>(
                std::lround(static_cast<float>(a) + (static_cast<float>(b) - static_cast<float>(a)) * t));
        };
        rgba.insert(rgba.end(), {mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b), 255});
    }
    auto background = GameObject::Create("Background", camera);
    // Local to the camera, which InstallScene puts at z -10, so the background lies at z 10 in the
    // world, behind what is drawn at z 0.
    background->GetTransform()->SetLocalPosition({0.f, 0.f, 20.f});
    auto sprite = background->AddComponent<Engine::Render::SpriteRenderer>();
    sprite->SetSprite(Engine::Render::Sprite::Create(
        std::make_shared<Engine::Render::Texture>(1, Height, std::move(rgba))));
    // One column of pixels is enough: the colour changes only from row to row, so stretching it
    // sideways alters nothing.
    sprite->SetSize({40.f, 24.f});
    // The low order draws it before sprites with a higher one.
    sprite->SetSortingOrder(-100);
}

}  // namespace

void MetaStateTemplates::Register() {
    Engine::Scene::TemplateRegistry::Instance().Register(HUD, &BuildMetaHUD);
    Game::JourneyMeta::JourneyTemplates::Register();
    Game::Settings::SettingsWindowTemplates::Register();
    Game::DailyReward::DailyRewardTemplates::Register();
    Game::DailyQuest::DailyQuestTemplates::Register();
}

// Mirrors Register. The settings window is taken out of the registry directly by its home address,
// the others through their own Unregister.
void MetaStateTemplates::Unregister() {
    Engine::Scene::TemplateRegistry::Instance().Unregister(HUD);
    Game::JourneyMeta::JourneyTemplates::Unregister();
    Engine::Scene::TemplateRegistry::Instance().Unregister(
        Game::Settings::SettingsWindowTemplates::HomeAddress);
    Game::DailyReward::DailyRewardTemplates::Unregister();
    Game::DailyQuest::DailyQuestTemplates::Unregister();
}

// Fills the scene's container for one visit. The home state comes first, then a camera if none is
// bound under the gameplay id, then the journey and the daily features, so the camera is already
// there when their installers run.
void MetaStateTemplates::InstallScene(Engine::Container::Container& container,
                                      std::shared_ptr<Game::JourneyMeta::View::ViewConfig> config) {
    using Game::Interface::GameFlow::CameraId;
    MetaInstaller meta;
    container.Install(meta);
    // A camera that is already bound is left as it is, and then no background is added either.
    if (!container.TryResolve<Engine::Render::Camera>(CameraId::GAMEPLAY)) {
        auto object = GameObject::Create(CameraId::GAMEPLAY);
        object->GetTransform()->SetPosition({0.f, 0.f, -10.f});
        auto camera = object->AddComponent<Engine::Render::Camera>();
        // The same colour as the top of the gradient.
        camera->SetBackgroundColor(Engine::Render::ColorFromHex("#2B2D6E"));
        AddBackground(object);
        container.Bind<Engine::Render::Camera>().WithId(CameraId::GAMEPLAY).FromInstance(camera);
    }
    Game::JourneyMeta::JourneyInstaller journey(std::move(config));
    container.Install(journey);
    // Read at every visit, so that a visit starts from the asset and the override in force.
    Game::DailyReward::DailyRewardInstaller dailyReward(Game::DailyReward::DailyRewardSettings::FromAsset());
    container.Install(dailyReward);
    Game::DailyQuest::DailyQuestInstaller dailyQuests;
    container.Install(dailyQuests);
}

std::shared_ptr<GameObject> MetaStateTemplates::BuildContext(
    std::function<void(Engine::Container::Container&)> more) {
    auto root = GameObject::Create("MetaStateContext");
    // The installer runs when the context installs its bindings, not while the object is built, so
    // the journey's view configuration is read from the asset at that moment.
    root->AddComponent<Core::GameState::StateSceneContext>()->AddInstaller(
        [more = std::move(more)](Engine::Container::Container& c) {
            InstallScene(c, Game::JourneyMeta::JourneyTemplates::FromAsset());
            // Runs last, with the home bindings already in the container. The check is needed
            // because calling an empty std::function throws.
            if (more) more(c);
        });
    return root;
}

// The caller supplies the scene, its context and the audio configurations; the state name and HUD
// key are fixed, and the key is the one Register uses.
std::shared_ptr<Core::GameState::GameStateConfig> MetaStateTemplates::StateConfig(
    std::string scene, std::string sceneContext, std::vector<std::string> audioConfigs) {
    auto config = std::make_shared<Core::GameState::GameStateConfig>();
    config->StateName = StateName;
    config->Scene = std::move(scene);
    config->SceneContext = std::move(sceneContext);
    config->HUD = HUD;
    config->AudioConfigs = std::move(audioConfigs);
    return config;
}

}  // namespace Game::Meta
