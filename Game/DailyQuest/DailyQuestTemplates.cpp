/*
 * Builds the daily quest interface in code and registers each builder under the address by which
 * it is asked for. Small helpers make captions, countdowns, bars, state switches and animators;
 * the Build functions combine them into object trees. Each builder collects the parts its
 * component needs and hands them over once they exist, so the components themselves need not
 * search the tree for them. Lists inside the window and the tooltip refer to their rows by
 * address, so those rows must be registered too before a list can fill itself. Register and
 * Unregister cover the same set of addresses.
 */
#include "Game/DailyQuest/DailyQuestTemplates.h"

#include <memory>
#include <string>
#include <vector>

#include "Core/Common/Assets/TemplateReference.h"
#include "Core/Localization/LocalizationModule.h"
#include "Core/UI/Base/Layered.h"
#include "Core/UI/Base/TemplateShapes.h"
#include "Core/UI/Base/Timer.h"
#include "Core/UI/Base/UIContainer.h"
#include "Core/UI/Lists/ListView.h"
#include "Core/UI/Lists/ProgressBar.h"
#include "Core/UI/StateViews/StateViewActivity.h"
#include "Core/UI/StateViews/StateViewContainer.h"
#include "Core/UI/StateViews/StateViewGraphicColor.h"
#include "Core/UI/Windows/TemplateParts.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Layout.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Text.h"
#include "Game/DailyQuest/DailyQuestItemView.h"
#include "Game/DailyQuest/DailyQuestTooltipContent.h"
#include "Game/DailyQuest/DailyQuestWidget.h"
#include "Game/DailyQuest/DailyQuestWindow.h"

namespace Game::DailyQuest {

namespace {

using Core::UI::TemplateShapes::Hex;
using Core::UI::TemplateShapes::Place;
using Core::UI::TemplateShapes::Shape;
using Engine::Scene::Color;
using Engine::Scene::GameObject;
using Engine::Scene::Vec2;

// The row width also sizes the line under the list, and the bar width also places the star and the
// points value, so changing either moves more than one part.
constexpr float RowWidth = 800.f;
constexpr float RowHeight = 200.f;
constexpr float BarWidth = 680.f;

// Connects a button to a component without owning it. The listener keeps a weak pointer, because
// the button often sits on the same object as the target and a strong one would keep the component
// alive through its own button. A lock may still succeed on a destroyed component that someone
// holds, hence the additional IsAlive check before the call.
template <class T, class F>
void OnClick(const std::shared_ptr<Engine::UI::Button>& button, const std::shared_ptr<T>& target, F f) {
    std::weak_ptr<T> weak = target;
    button->OnClick().AddListener([weak, f] {
        if (auto strong = weak.lock(); strong && Engine::Scene::IsAlive(strong)) f(*strong);
    });
}

// Makes a bold one-line label placed from its parent's centre. With a null key no localization key
// is set, and the text comes later, either from UpdateText or from the view that receives the
// label's target.
std::shared_ptr<Core::Localization::LocalizationModule> Caption(const std::shared_ptr<GameObject>& parent,
                                                                const char* name, const char* key,
                                                                Vec2 position, Vec2 size, int fontSize,
                                                                Color color) {
    auto label = Core::UI::TemplateParts::Label(parent, name, {0.5f, 0.5f}, position, size, fontSize,
                                                Engine::Render::FontStyle::Bold, color);
    if (key) label->SetKey(key);
    // A caption shrinks to stay on one line.
    if (auto text = label->Target()) text->SetWrap(false);
    return label;
}

// Puts the text and the timer on one object. The text has to be there before the timer wakes, so
// it is added first.
std::shared_ptr<Core::UI::Timer> Countdown(const std::shared_ptr<GameObject>& parent, Vec2 position,
                                           Vec2 size, int fontSize, Color color) {
    auto object = Place("Timer", parent, {0.5f, 0.5f}, position, size);
    auto text = Core::UI::TemplateParts::Text(object, fontSize, Engine::Render::FontStyle::Bold, color);
    // A long countdown shrinks to stay on one line.
    text->SetWrap(false);
    // The smallest size is two thirds of the normal one in whole numbers: 40 may shrink to 26 and
    // 30 to 20.
    text->SetAutoSize(true, fontSize * 2 / 3, fontSize);
    // It finds the text beside it when it wakes (see the daily reward's countdowns).
    return object->AddComponent<Core::UI::Timer>();
}

// Makes a view that shows the target in the listed states. The view sits on the host, not on the
// target, so it does not get switched off together with the object it controls. The caller must
// still pass it to States, which puts it under a container.
std::shared_ptr<Core::UI::StateView<>> ShownIn(const std::shared_ptr<GameObject>& host,
                                               const std::shared_ptr<GameObject>& target,
                                               std::vector<std::string> states) {
    auto view = host->AddComponent<Core::UI::StateViewActivity>();
    view->SetTarget(target);
    Core::UI::StateViewActivityData shown;
    shown.SetStates(std::move(states));
    shown.Active = true;
    view->Data().push_back(shown);
    return view;
}

// Gathers views under one container and enters the first listed state at once, so the order of the
// list decides how the object starts. The list must not be empty, since front is read without a
// check.
std::shared_ptr<Core::UI::StateViewContainer> States(
    const std::shared_ptr<GameObject>& host, std::vector<std::string> states,
    const std::vector<std::shared_ptr<Core::UI::StateView<>>>& views) {
    auto container = host->AddComponent<Core::UI::StateViewContainer>();
    // Copied before the list is moved away; reading front after the move would be invalid.
    const std::string first = states.front();
    container->SetStates(std::move(states));
    container->SetViews(views);
    // Set after the names and views, so the starting state is applied with both already in place.
    container->SetState(first);
    return container;
}

// Builds a controller with a single layer of two states: Idle, which has no clip, and the named
// one, whose clip carries the same name. Each call makes its own controller, so changing one
// object's animation leaves the others alone.
std::shared_ptr<Engine::Animation::Animator> Animator(const std::shared_ptr<GameObject>& object,
                                                      const char* state) {
    using namespace Engine::Animation;
    auto controller = std::make_shared<AnimatorController>();
    AnimatorLayer layer;
    layer.name = "Base";
    AnimatorState idle;
    idle.name = "Idle";
    layer.states.push_back(idle);
    AnimatorState played;
    played.name = state;
    played.clip = AnimationClip{state, 0.25f, false, {}};
    layer.states.push_back(played);
    controller->layers.push_back(layer);
    return object->AddComponent<Engine::Animation::Animator>(controller);
}

// A horizontal bar whose fill's size delta is its size.
std::shared_ptr<Core::UI::ProgressBar> Bar(const std::shared_ptr<GameObject>& parent, const char* name,
                                           Vec2 position, Vec2 size, const char* track, const char* fill) {
    auto object = Place(name, parent, {0.5f, 0.5f}, position, size);
    // A corner of half the height gives the bar rounded ends; the fill uses the same value so that
    // the two shapes agree.
    Shape(object, Hex(track), size.y * 0.5f);
    // Both anchors and the pivot lie on the left edge, so the fill grows to the right from a fixed
    // point. It starts with no width, which makes a new bar look empty.
    auto fillObject = Place("Fill", object, {0.f, 0.5f}, {0.f, 0.5f}, {0.f, 0.5f}, {0.f, 0.f}, {0.f, size.y});
    Shape(fillObject, Hex(fill), size.y * 0.5f);
    auto bar = object->AddComponent<Core::UI::ProgressBar>();
    bar->SetFill(fillObject->GetRectTransform());
    return bar;
}

// A small gold star: the day's points.
void Star(const std::shared_ptr<GameObject>& parent, Vec2 position, float size) {
    auto star = Place("Star", parent, {0.5f, 0.5f}, position, {size, size});
    // Half the side as corner radius turns the square into a disc: a size of 56 gets 28.
    Shape(star, Hex("#FFC83D"), size * 0.5f);
    Caption(star, "Glyph", nullptr, {0.f, 2.f}, {size, size}, static_cast<int>(size * 0.6f), Color::White())
        ->UpdateText("*");
}

// Builds one quest row. The reward and the check take the same spot on the right and are shown in
// turn: the reward while the quest is active, the check once it is completed. The item view is
// added last, when all its parts exist.
std::shared_ptr<GameObject> BuildItem() {
    auto root = Place("DailyQuestItem", nullptr, {0.5f, 0.5f}, {0.f, 0.f}, {RowWidth, RowHeight});
    auto card = Shape(root, Hex("#F3F4FA"), 28.f);
    DailyQuestItemView::Views views;
    auto iconObject = Place("Icon", root, {0.f, 0.5f}, {100.f, 0.f}, {120.f, 120.f});
    views.icon = iconObject->AddComponent<Engine::UI::Image>();
    // The picture takes no pointer input, so a drag that starts on it is not caught by the icon.
    views.icon->SetRaycastTarget(false);
    auto nameObject =
        Place("Name", root, {0.f, 0.5f}, {0.f, 0.5f}, {0.f, 0.5f}, {180.f, 36.f}, {420.f, 90.f});
    // The name starts 180 from the left and is 420 wide, so it ends at 600 of the row's 800 and
    // leaves the right side to the reward and the check.
    views.name = Core::UI::TemplateParts::LocalizedText(nameObject, 40, Engine::Render::FontStyle::Bold,
                                                        Hex("#2A2A40"), "", "", false);
    // Two lines at most, shrinking to fit.
    if (auto text = views.name->Target()) text->SetAutoSize(true, 28, 40);
    views.progressBar = Bar(root, "Progress", {-20.f, -48.f}, {360.f, 52.f}, "#C9CEE0", "#3DC25B");
    views.progressText = Caption(views.progressBar->GetGameObject(), "Value", nullptr, {0.f, 2.f},
                                 {280.f, 40.f}, 30, Color::White())
                             ->Target();
    // The quest's points, from where they fly off when collected.
    auto reward = Place("Reward", root, {1.f, 0.5f}, {-110.f, 0.f}, {160.f, 140.f});
    Shape(reward, Hex("#FFF4D6"), 24.f);
    Star(reward, {0.f, 30.f}, 56.f);
    views.rewardText =
        Caption(reward, "Points", nullptr, {0.f, -36.f}, {130.f, 44.f}, 38, Hex("#2A2A40"))->Target();
    // The transform is taken from the whole reward block, not from the star inside it.
    views.pointsFlySource = reward->GetTransform();
    auto check = Place("Check", root, {1.f, 0.5f}, {-110.f, 0.f}, {110.f, 110.f});
    check->AddComponent<Core::UI::Layered>();
    Shape(check, Hex("#3DC25B"), 55.f);
    Caption(check, "Glyph", nullptr, {0.f, 0.f}, {110.f, 110.f}, 60, Color::White())->UpdateText("V");
    views.checkAnimator = Animator(check, "check_appear");
    // Recolours the row's own card, so the background follows the same states as the reward and
    // the check.
    auto tint = Core::UI::TemplateParts::Tint(
        root, card, {DailyQuestItemView::ACTIVE_STATE, DailyQuestItemView::COMPLETED_STATE},
        {"#F3F4FA", "#DDF6E3"});
    // Active comes first and is therefore the starting state: a new row shows its reward and hides
    // the check until the view changes the state.
    views.state = States(root, {DailyQuestItemView::ACTIVE_STATE, DailyQuestItemView::COMPLETED_STATE},
                         {tint, ShownIn(root, reward, {DailyQuestItemView::ACTIVE_STATE}),
                          ShownIn(root, check, {DailyQuestItemView::COMPLETED_STATE})});
    views.fillProgressTime = 0.4f;
    root->AddComponent<DailyQuestItemView>()->SetViews(views);
    return root;
}

// A gift on the bar: closed grey, opened gold, its value on it.
std::shared_ptr<DailyQuestThresholdView> AddThreshold(const std::shared_ptr<GameObject>& track, int index) {
    // Each gift is created at the left end of the bar with its pivot in the middle, so moving it
    // along the bar centres it on the chosen point. This builder does not spread the gifts out;
    // the index only makes the names distinct.
    auto root = Place(("Threshold" + std::to_string(index)).c_str(), track, {0.f, 0.5f}, {0.f, 0.5f},
                      {0.5f, 0.5f}, {0.f, 0.f}, {96.f, 96.f});
    root->AddComponent<Core::UI::Layered>();
    auto face = Shape(root, Hex("#B8BCCF"), 24.f);
    DailyQuestThresholdView::Views views;
    views.value = Caption(root, "Value", nullptr, {0.f, 0.f}, {76.f, 56.f}, 36, Color::White())->Target();
    views.tooltipAnchor = root->GetTransform();
    views.animator = Animator(root, "gift_open");
    auto tint = Core::UI::TemplateParts::Tint(
        root, face, {DailyQuestThresholdView::CLOSED_STATE, DailyQuestThresholdView::OPENED_STATE},
        {"#B8BCCF", "#FFC83D"});
    // Closed comes first, so a gift starts grey. The state changes only the colour here; the
    // opening movement belongs to the animator.
    views.state =
        States(root, {DailyQuestThresholdView::CLOSED_STATE, DailyQuestThresholdView::OPENED_STATE}, {tint});
    auto view = root->AddComponent<DailyQuestThresholdView>();
    view->SetViews(views);
    // The button answers on the whole gift and uses its face as the target graphic. The click goes
    // to the view, which must exist before the listener is connected.
    auto button = root->AddComponent<Engine::UI::Button>();
    button->SetTargetGraphic(face);
    OnClick(button, view, [](DailyQuestThresholdView& v) { v.OnClick(); });
    return view;
}

// Builds the main window: a veil over the full area, then a panel holding the title, the reset
// countdown, the points bar and the scrolling quests. The views structure is filled on the way
// down and passed to the window near the end, so a new part must be stored in it before SetViews.
std::shared_ptr<GameObject> BuildWindow() {
    auto root = Place("DailyQuestWindow", nullptr, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    auto veil = Core::UI::TemplateParts::FadingVeil(root, Hex("#10113ACC"));
    auto content = Place("Root", root, {0.5f, 0.5f}, {0.f, 0.f}, {900.f, 1500.f});
    auto panel = Core::UI::TemplateParts::Panel(content);
    auto band = Core::UI::TemplateParts::TitleBand(panel, "TitleBand", 160.f);
    Caption(band, "Title", "dailyquest.title", {0.f, 0.f}, {560.f, 120.f}, 72, Color::White());
    auto close = Core::UI::TemplateParts::CloseCross(band);
    auto infoObject = Place("Info", band, {0.f, 0.5f}, {90.f, 0.f}, {96.f, 96.f});
    auto info = Core::UI::TemplateParts::AddEdgedButton(infoObject, "#3D8BFF", "#2B63C0", 48.f);
    Caption(info.face->GetGameObject(), "Glyph", nullptr, {0.f, 2.f}, {80.f, 80.f}, 56, Color::White())
        ->UpdateText("i");
    DailyQuestWindow::Views views;

    // The time to the next quest day.
    auto reset = Place("Reset", panel, {0.5f, 1.f}, {0.f, -230.f}, {800.f, 70.f});
    // Caption and countdown share an 800 wide strip measured from its centre: the caption covers
    // -380 to 80 and the timer 90 to 390, which leaves a gap of 10. A wider caption would run into
    // the timer.
    Caption(reset, "Caption", "dailyquest.resets", {-150.f, 0.f}, {460.f, 60.f}, 40, Hex("#6B6F8A"));
    views.resetTimer = Countdown(reset, {240.f, 0.f}, {300.f, 60.f}, 40, Hex("#2A2A40"));

    // The day's points: the bar with its value over it and a gift per threshold along it.
    auto points = Place("Points", panel, {0.5f, 1.f}, {0.f, -400.f}, {800.f, 200.f});
    Shape(points, Hex("#F3F4FA"), 28.f);
    // Star and value stand side by side: with a bar width of 680 the star covers -360 to -300 and
    // the value -300 to -120.
    Star(points, {-BarWidth * 0.5f + 10.f, 50.f}, 60.f);
    views.dailyProgressBarValue =
        Caption(points, "Value", nullptr, {-BarWidth * 0.5f + 130.f, 50.f}, {180.f, 56.f}, 44, Hex("#2A2A40"))
            ->Target();
    // Shifted 40 to the right, the bar runs from -300 to 380 within a block that reaches from -400
    // to 400.
    views.dailyProgressBar = Bar(points, "Bar", {40.f, -30.f}, {BarWidth, 40.f}, "#C9CEE0", "#FFC83D");
    views.progressBarAnimator = Animator(views.dailyProgressBar->GetGameObject(), "Effect");
    // A fixed number of gifts is made in index order, so position i in the list is the object
    // named Threshold i. They are children of the bar, which lets them be placed in its
    // coordinates.
    for (int i = 0; i < DailyQuestTemplates::ThresholdViews; ++i)
        views.thresholdViews.push_back(AddThreshold(views.dailyProgressBar->GetGameObject(), i));
    views.progressSound = Core::Interface::Audio::AudioReference(DailyQuestTemplates::ProgressSound);

    // The quests.
    auto rectObject =
        Place("Scroll", panel, {0.f, 0.f}, {1.f, 1.f}, {0.5f, 1.f}, {0.f, -530.f}, {-80.f, -570.f});
    // The scroll area hangs 530 below the panel's top and is 570 shorter than the panel, so 40
    // stay free underneath. The viewport fills that area exactly.
    auto viewport = Place("Viewport", rectObject, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    // The content is as wide as the viewport and pinned to its top. Its height starts at zero and
    // grows downwards as rows arrive.
    auto list = Place("Content", viewport, {0.f, 1.f}, {1.f, 1.f}, {0.5f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    auto column = list->AddComponent<Engine::UI::VerticalLayoutGroup>();
    column->SetSpacing(24.f);
    column->SetAlignment(Engine::UI::ChildAlignment::UpperCenter);
    // The column only positions the rows. Controlling or expanding them would override the 800 by
    // 200 size that each row brings with it.
    column->SetChildControlWidth(false);
    column->SetChildControlHeight(false);
    column->SetChildForceExpandWidth(false);
    column->SetChildForceExpandHeight(false);
    // Gives the content the height of its rows, without which there would be nothing to scroll:
    // three rows need 3 * 200 + 2 * 24 = 648.
    list->AddComponent<Engine::UI::ContentSizeFitter>()->SetVerticalFit(Engine::UI::FitMode::PreferredSize);
    views.quests = list->AddComponent<Core::UI::ListView>();
    // The list makes its rows from the template at this address, the same one that Register binds
    // to BuildItem.
    views.quests->SetElement(Core::Common::TemplateReference(DailyQuestTemplates::ItemAddress));
    views.scrollRect = rectObject->AddComponent<Engine::UI::ScrollRect>();
    views.scrollRect->SetViewport(viewport->GetRectTransform());
    views.scrollRect->SetContent(list->GetRectTransform());
    views.scrollRect->SetHorizontal(false);
    views.scrollRect->SetVertical(true);
    // A thin line as wide as a row, set 36 above the panel's bottom, next to the scroll area's
    // lower edge at 40. The window receives the object itself, so it can show or hide it.
    auto mask = Place("BottomMask", panel, {0.5f, 0.f}, {0.f, 36.f}, {RowWidth, 6.f});
    Shape(mask, Hex("#C9CEE0"), 3.f);
    views.scrollBottomMask = mask;

    root->AddComponent<Core::UI::UIContainer>()->SetParts(content->GetRectTransform(), veil, nullptr, close);
    auto window = root->AddComponent<DailyQuestWindow>();
    window->SetViews(views);
    // Connected last because the listener needs the finished window component.
    OnClick(info.button, window, [](DailyQuestWindow& w) { w.OnInfoClick(); });
    return root;
}

// The shared dialog helper builds the whole frame from the texts, each given as a key with its
// English wording. What is left is to add the component that makes it this window.
std::shared_ptr<GameObject> BuildInfoWindow() {
    auto frame = Core::UI::TemplateParts::Dialog(
        "DailyQuestInfoWindow", 900.f, 900.f - 560.f,
        {"dailyquest.info.header", "Daily quests", "dailyquest.info.text",
         "Complete quests to earn stars. Collect enough stars to open the gifts on the bar. New quests "
         "arrive every day at midnight; rewards you have earned are given then."},
        true);
    frame.root->AddComponent<DailyQuestInfoWindow>();
    return frame.root;
}

// A blue checklist: three ticked lines; the badge with the count to collect, the countdown under it.
std::shared_ptr<GameObject> BuildWidget() {
    auto root = Place("DailyQuestWidget", nullptr, {0.5f, 0.5f}, {0.f, 0.f}, {160.f, 160.f});
    auto back = Shape(root, Hex("#FFFFFFF5"), 80.f, true);
    auto sheet = Place("Sheet", root, {0.5f, 0.5f}, {0.f, 4.f}, {84.f, 100.f});
    Shape(sheet, Hex("#3D8BFF"), 12.f);
    for (int i = 0; i < 3; ++i) {
        // Spaces the three lines evenly around the sheet's middle: 26, 0 and -26.
        const float y = 26.f - 26.f * static_cast<float>(i);
        Shape(Place("Tick", sheet, {0.5f, 0.5f}, {-22.f, y}, {16.f, 16.f}), Hex("#FFC83D"), 8.f);
        Shape(Place("Line", sheet, {0.5f, 0.5f}, {10.f, y}, {36.f, 10.f}), Color::White(), 5.f);
    }
    DailyQuestWidget::Views views;
    auto dot = Place("Badge", root, {1.f, 1.f}, {-16.f, -16.f}, {60.f, 60.f});
    dot->AddComponent<Core::UI::Layered>();
    Shape(dot, Hex("#FF4D6D"), 30.f);
    views.completedTasks =
        Caption(dot, "Amount", nullptr, {0.f, 0.f}, {60.f, 60.f}, 36, Color::White())->Target();
    auto timerBack = Place("TimerBack", root, {0.5f, 0.f}, {0.f, -10.f}, {200.f, 56.f});
    timerBack->AddComponent<Core::UI::Layered>();
    Shape(timerBack, Hex("#1E1F4ACC"), 28.f);
    views.timer = Countdown(timerBack, {0.f, 0.f}, {140.f, 44.f}, 30, Color::White());
    // The default state comes first, so the badge is hidden until the widget reports something
    // uncollected. The countdown belongs to no state view and therefore stays in both states.
    views.stateView = States(root, {DailyQuestWidget::DEFAULT_STATE, DailyQuestWidget::UNCOLLECTED_STATE},
                             {ShownIn(root, dot, {DailyQuestWidget::UNCOLLECTED_STATE})});
    // The round background is the button's target graphic, while the click is handled by the
    // widget component added below.
    auto button = root->AddComponent<Engine::UI::Button>();
    button->SetTargetGraphic(back);
    auto widget = root->AddComponent<DailyQuestWidget>();
    widget->SetViews(views);
    OnClick(button, widget, [](DailyQuestWidget& w) { w.OnClick(); });
    return root;
}

// The tooltip's row of rewards.
std::shared_ptr<GameObject> BuildTooltipContent() {
    // Stretches over whatever parent it is placed in, so the tooltip decides the size; the list
    // within keeps its own fixed size.
    auto root = Place("DailyQuestTooltipContent", nullptr, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    auto module = root->AddComponent<DailyQuestTooltipContent>();
    // The key is the same address under which Register files this template, so the two must change
    // together.
    module->SetAssetKey(DailyQuestTooltipContentInjection::DefaultKey);
    auto list = Place("Items", root, {0.5f, 0.5f}, {0.f, 0.f}, {480.f, 150.f});
    auto row = list->AddComponent<Engine::UI::HorizontalLayoutGroup>();
    row->SetSpacing(24.f);
    row->SetAlignment(Engine::UI::ChildAlignment::MiddleCenter);
    // Items keep their own size, as in the quest list. Three rewards of 140 with two gaps of 24
    // take 468 of the 480 available.
    row->SetChildControlWidth(false);
    row->SetChildControlHeight(false);
    row->SetChildForceExpandWidth(false);
    row->SetChildForceExpandHeight(false);
    auto items = list->AddComponent<Core::UI::ListView>();
    // Points at the template built by BuildRewardItem, which must be registered before the tooltip
    // fills its row.
    items->SetElement(Core::Common::TemplateReference(DailyQuestTemplates::RewardItemAddress));
    module->SetItems(items);
    return root;
}

// Builds one reward: a picture hung from the top edge and its count below. The count covers -73 to
// -27 from the centre, just inside the lower edge at -75.
std::shared_ptr<GameObject> BuildRewardItem() {
    auto root = Place("DailyQuestRewardItem", nullptr, {0.5f, 0.5f}, {0.f, 0.f}, {140.f, 150.f});
    auto iconObject = Place("Icon", root, {0.5f, 1.f}, {0.f, -50.f}, {96.f, 96.f});
    auto icon = iconObject->AddComponent<Engine::UI::Image>();
    // The picture is for display only and takes no pointer input.
    icon->SetRaycastTarget(false);
    // Clear until the item's picture has loaded.
    icon->SetColor(Color::Clear());
    auto count = Caption(root, "Count", nullptr, {0.f, -50.f}, {140.f, 46.f}, 36, Hex("#2A2A40"))->Target();
    root->AddComponent<DailyQuestRewardItemView>()->SetViews(icon, count);
    return root;
}

}  // namespace

// Binds each address to its builder. The registry gets the function, not a finished object, and
// this has to happen before a window, widget or list asks for one of these addresses.
void DailyQuestTemplates::Register() {
    auto& registry = Engine::Scene::TemplateRegistry::Instance();
    registry.Register(ItemAddress, &BuildItem);
    registry.Register(DailyQuestWindowModel::Address, &BuildWindow);
    registry.Register(DailyQuestInfoWindowModel::Address, &BuildInfoWindow);
    registry.Register(WidgetAddress, &BuildWidget);
    registry.Register(DailyQuestTooltipContentInjection::DefaultKey, &BuildTooltipContent);
    registry.Register(RewardItemAddress, &BuildRewardItem);
}

// Removes each address that Register adds. A template added there must be listed here as well, or
// its builder would remain in the registry afterwards.
void DailyQuestTemplates::Unregister() {
    auto& registry = Engine::Scene::TemplateRegistry::Instance();
    for (const char* address :
         {ItemAddress, DailyQuestWindowModel::Address, DailyQuestInfoWindowModel::Address, WidgetAddress,
          DailyQuestTooltipContentInjection::DefaultKey, RewardItemAddress})
        registry.Unregister(address);
}

}  // namespace Game::DailyQuest
