/*
 * Builds the battle pass's interface as object trees in code and registers the builders under
 * template addresses. Register hands the registry functions rather than finished trees, and
 * Unregister takes the same addresses out again. A typical builder places objects, adds graphics
 * and state views, collects what the view component needs in its Views struct, hands that over and
 * then joins the buttons to it. The offer rows and the offer window start from trees made by the
 * shared offer templates and add the pass's parts in a callback. Grid rows and cells stay out of
 * the registry and are built by direct calls.
 */
#include "Game/Battlepass/UI/BattlepassTemplates.h"

#include <string>
#include <vector>

#include "Core/Items/UI/PackListView.h"
#include "Core/Localization/LocalizationModule.h"
#include "Core/Rewards/RewardListView.h"
#include "Core/Rewards/RewardScreenModel.h"
#include "Core/UI/Base/Layered.h"
#include "Core/UI/Base/TemplateShapes.h"
#include "Core/UI/Base/Timer.h"
#include "Core/UI/Base/UIContainer.h"
#include "Core/UI/StateViews/StateViewActivity.h"
#include "Core/UI/StateViews/StateViewContainer.h"
#include "Core/UI/StateViews/StateViewGraphicColor.h"
#include "Core/UI/Windows/TemplateParts.h"
#include "Core/UI/Windows/UIVeil.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Layout.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Text.h"
#include "Game/Battlepass/BattlepassOffer.h"
#include "Game/Battlepass/UI/BattlepassInfoWindow.h"
#include "Game/Battlepass/UI/BattlepassMainScreen.h"
#include "Game/Battlepass/UI/BattlepassOfferViews.h"
#include "Game/Battlepass/UI/BattlepassPurchaseHelper.h"
#include "Game/Battlepass/UI/BattlepassWidget.h"
#include "Game/Offers/OfferTemplates.h"

namespace Game::Battlepass {

namespace {

using Core::UI::TemplateShapes::Hex;
using Core::UI::TemplateShapes::Place;
using Core::UI::TemplateShapes::Shape;
using Engine::Scene::Color;
using Engine::Scene::GameObject;
using Engine::Scene::Vec2;

// The height of a reward cell; BuildCell makes the width 1.6 times this, so a cell is 256 by 160.
constexpr float CellSize = 160.f;

// Joins a button to a method of a view. The listener holds the view weakly, because the view often
// lives on the same object as the button, and a strong pointer there could keep both alive in a
// ring.
template <class T, class F>
void OnClick(const std::shared_ptr<Engine::UI::Button>& button, const std::shared_ptr<T>& target, F f) {
    std::weak_ptr<T> weak = target;
    button->OnClick().AddListener([weak, f] {
        // Two tests are needed: the lock tells whether the memory is still there, IsAlive whether
        // the object still counts as living in the scene.
        if (auto strong = weak.lock(); strong && Engine::Scene::IsAlive(strong)) f(*strong);
    });
}

// A centred bold text on one line. With a key the label is localized; with a null key the text is
// left for the caller or a view to write, as for numbers and glyphs. The text itself comes back,
// not the label around it.
std::shared_ptr<Engine::UI::Text> Caption(const std::shared_ptr<GameObject>& parent, const char* name,
                                          const char* key, Vec2 position, Vec2 size, int fontSize,
                                          Color color) {
    auto label = Core::UI::TemplateParts::Label(parent, name, {0.5f, 0.5f}, position, size, fontSize,
                                                Engine::Render::FontStyle::Bold, color);
    if (key) label->SetKey(key);
    if (auto text = label->Target()) text->SetWrap(false);
    return label->Target();
}

// Makes a track with a fill inside and returns the fill, since that is what a view moves. A caller
// that needs the track takes the fill's parent, as BuildMain does.
std::shared_ptr<Engine::UI::Image> Bar(const std::shared_ptr<GameObject>& parent, Vec2 position, Vec2 size) {
    auto bar = Place("Bar", parent, {0.5f, 0.5f}, position, size);
    // Half the height as radius rounds the ends fully: a bar 44 high gets 22.
    Shape(bar, Hex("#2E2878"), size.y / 2.f);
    // The anchors span the whole track with no size of its own, so the fill follows any track
    // size.
    auto fillObject = Place("Fill", bar, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    auto fill = fillObject->AddComponent<Engine::UI::Image>();
    fill->SetColor(Hex("#FFC83D"));
    // In this mode the fill amount decides how much is drawn, so progress changes without resizing
    // the object.
    fill->SetType(Engine::UI::ImageType::Filled);
    fill->SetFillMethod(Engine::UI::FillMethod::Horizontal);
    fill->SetRaycastTarget(false);
    return fill;
}

// Shows `target` only in the given states.
std::shared_ptr<Core::UI::StateView<>> ShownIn(const std::shared_ptr<GameObject>& host,
                                               const std::shared_ptr<GameObject>& target,
                                               std::vector<std::string> states) {
    // The state view sits on the host, not on the target it switches off, so one host can carry
    // several of them. It takes effect once the caller lists it in a container's SetViews.
    auto view = host->AddComponent<Core::UI::StateViewActivity>();
    view->SetTarget(target);
    Core::UI::StateViewActivityData shown;
    shown.SetStates(std::move(states));
    shown.Active = true;
    view->Data().push_back(shown);
    return view;
}

// The round button with the level, a short progress bar and two looks, active and locked. The
// button sits on the root while the face is its target graphic.
std::shared_ptr<GameObject> BuildWidget() {
    auto root = Place("BattlepassWidget", nullptr, {0.5f, 0.5f}, {0.f, 0.f}, {160.f, 180.f});
    auto faceObject = Place("Face", root, {0.5f, 1.f}, {0.f, -80.f}, {160.f, 160.f});
    // A radius of 80 on a 160 square makes the face a circle.
    auto face = Shape(faceObject, Hex("#FF8A3D"), 80.f, true);
    // A crown over the level: the pass's mark.
    auto crown = Place("Crown", faceObject, {0.5f, 0.5f}, {0.f, 42.f}, {80.f, 30.f});
    Shape(crown, Hex("#FFD23F"), 10.f);
    BattlepassWidget::Views views;
    views.level = Caption(faceObject, "Level", nullptr, {0.f, -4.f}, {110.f, 60.f}, 52, Color::White());
    views.fill = Bar(faceObject, {0.f, -46.f}, {100.f, 16.f});
    views.levelKey = BattlepassTemplates::LevelHintKey;
    views.levelsKey = BattlepassTemplates::LevelsHintKey;
    // The order is shared with the tint's colours below: the first state gets the orange, the
    // second the grey. Adding a state here means adding a colour there.
    const std::vector<std::string> states{BattlepassWidget::ACTIVE_STATE, BattlepassWidget::LOCKED_STATE};
    auto tint = Core::UI::TemplateParts::Tint(faceObject, face, states, {"#FF8A3D", "#B8BCCF"});
    auto container = faceObject->AddComponent<Core::UI::StateViewContainer>();
    container->SetStates(states);
    container->SetViews({tint});
    // Set after the states and views are in place, so the widget starts out in the active look
    // before any data reaches it.
    container->SetState(states[0]);
    views.states = container;
    auto button = root->AddComponent<Engine::UI::Button>();
    button->SetTargetGraphic(face);
    auto widget = root->AddComponent<BattlepassWidget>();
    // Comes after the fill, the level text and the container are all in `views`; anything added to
    // the struct later would not be passed on here.
    widget->SetViews(views);
    OnClick(button, widget, [](BattlepassWidget& w) { w.OnClick(); });
    return root;
}

// A round face with the pass's crown and its name, for the shop's band.
std::shared_ptr<GameObject> BuildShopButton() {
    auto root = Place("BattlepassShopButton", nullptr, {0.5f, 0.5f}, {0.f, 0.f}, {112.f, 112.f});
    auto face = Shape(root, Hex("#FF8A3D"), 56.f, true);
    auto crown = Place("Crown", root, {0.5f, 0.5f}, {0.f, 20.f}, {56.f, 22.f});
    Shape(crown, Hex("#FFD23F"), 8.f);
    Caption(root, "Caption", BattlepassTemplates::ShopButtonKey, {0.f, -22.f}, {104.f, 36.f}, 22,
            Color::White());
    auto button = root->AddComponent<Engine::UI::Button>();
    button->SetTargetGraphic(face);
    auto helper = root->AddComponent<BattlepassPurchaseHelper>();
    // The result of Display is dropped: without a running pass a tap shows nothing and reports
    // nothing.
    OnClick(button, helper, [](BattlepassPurchaseHelper& h) { h.Display(); });
    return root;
}

// The season screen: a veil, a centred panel with its title band, the progress head, and the
// scrolling grid. The parts a view must reach are gathered in `views` along the way and handed
// over at the end, together with the click handlers. The grid starts without level rows.
std::shared_ptr<GameObject> BuildMain() {
    // The root stretches over its parent, while the content below keeps a fixed 960 by 1640 in the
    // middle.
    auto root = Place("BattlepassMain", nullptr, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    auto veil = Core::UI::TemplateParts::FadingVeil(root, Hex("#10113ACC"));
    auto content = Place("Root", root, {0.5f, 0.5f}, {0.f, 0.f}, {960.f, 1640.f});
    auto panel = Core::UI::TemplateParts::Panel(content);
    auto band = Core::UI::TemplateParts::TitleBand(panel, "TitleBand", 160.f);
    Caption(band, "Title", "battlepass.title", {0.f, 0.f}, {620.f, 120.f}, 72, Color::White());
    auto close = Core::UI::TemplateParts::CloseCross(band);
    // The info button on the band's left end, across from the close cross.
    auto infoObject = Place("Info", band, {0.f, 0.5f}, {70.f, 0.f}, {96.f, 96.f});
    auto infoFace = Shape(infoObject, Hex("#FFC83D"), 48.f, true);
    // Written directly with no key, so the glyph is the same in every language.
    Caption(infoObject, "Glyph", nullptr, {0.f, 0.f}, {96.f, 96.f}, 56, Color::White())->SetText("i");
    auto info = infoObject->AddComponent<Engine::UI::Button>();
    info->SetTargetGraphic(infoFace);
    BattlepassMainScreen::Views views;

    // The level being worked towards, its points, and the pass button.
    auto head = Place("Progress", panel, {0.5f, 1.f}, {0.f, -260.f}, {880.f, 160.f});
    auto badge = Place("Level", head, {0.f, 0.5f}, {80.f, 0.f}, {130.f, 130.f});
    Shape(badge, Hex("#FF8A3D"), 65.f);
    views.level = Caption(badge, "Number", nullptr, {0.f, 0.f}, {110.f, 90.f}, 64, Color::White());
    // The bar and the points text share the centre at -60, which is what puts the numbers over the
    // bar.
    views.fill = Bar(head, {-60.f, 0.f}, {420.f, 44.f});
    views.progress = Caption(head, "Points", nullptr, {-60.f, 0.f}, {400.f, 40.f}, 32, Color::White());
    // The points are written over the bar.
    views.progress->GetGameObject()->AddComponent<Core::UI::Layered>();
    // Taps go through the points to the bar.
    views.progress->SetRaycastTarget(false);
    // A tap on the level bar tells how levels are earned.
    auto barObject = views.fill->GetGameObject()->Parent();
    // The button goes on the track, reached as the fill's parent, because the fill and the points
    // are both set to let taps through.
    auto barButton = barObject->AddComponent<Engine::UI::Button>();
    barButton->SetTargetGraphic(barObject->GetComponent<Engine::UI::Image>());
    views.progressBar = barObject;
    // The season's countdown under the bar.
    auto chip = Place("Timer", head, {0.5f, 0.5f}, {-60.f, -56.f}, {300.f, 40.f});
    Shape(chip, Hex("#10113ACC"), 20.f);
    auto timerText = Caption(chip, "Text", nullptr, {0.f, 0.f}, {280.f, 36.f}, 26, Color::White());
    // The timer lives on the very text it writes to.
    views.timer = timerText->GetGameObject()->AddComponent<Core::UI::Timer>();
    views.timer->SetTarget(timerText);
    auto passObject = Place("Pass", head, {1.f, 0.5f}, {-130.f, 0.f}, {240.f, 110.f});
    auto pass = Core::UI::TemplateParts::AddEdgedButton(passObject, "#3DC25B", "#2E9A47");
    auto passCaption =
        Core::UI::TemplateParts::Label(pass.face->GetGameObject(), "Caption", {0.5f, 0.5f}, {0.f, 2.f},
                                       {160.f, 80.f}, 40, Engine::Render::FontStyle::Bold, Color::White());
    if (auto text = passCaption->Target()) text->SetWrap(false);
    // Only the starting caption. The label itself is kept in `views`, not just its text, so the
    // key can be changed later.
    passCaption->SetKey(BattlepassMainScreen::ActivateKey);
    views.passCaption = passCaption;

    // The grid: free on the left, paid on the right, a row a level.
    auto rectObject = Place("Scroll", panel, {0.5f, 0.f}, {0.f, 640.f}, {880.f, 1200.f});
    // Both headings hang on the scroll's frame and not on the list, so they stay put while the
    // rows move. Their offsets of 260 to each side match the columns in BuildCell.
    Caption(rectObject, "Free", "battlepass.free", {-260.f, 630.f}, {300.f, 50.f}, 36, Hex("#2A2A40"));
    Caption(rectObject, "Paid", "battlepass.paid", {260.f, 630.f}, {300.f, 50.f}, 36, Hex("#2A2A40"));
    auto viewport = Place("Viewport", rectObject, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    // Anchored and pivoted at the top edge, so the list grows downwards as rows are added and its
    // first row stays at the top.
    auto list = Place("Content", viewport, {0.f, 1.f}, {1.f, 1.f}, {0.5f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    auto column = list->AddComponent<Engine::UI::VerticalLayoutGroup>();
    // The space above the first row and below the last one; the sides get none.
    column->SetPadding(Engine::UI::RectOffset{0, 0, static_cast<int>(BattlepassMainScreen::Padding),
                                              static_cast<int>(BattlepassMainScreen::Padding)});
    column->SetAlignment(Engine::UI::ChildAlignment::UpperCenter);
    // With control and forced expansion both off, the group only stacks the rows, and each keeps
    // the size BuildRow gave it.
    column->SetChildControlWidth(false);
    column->SetChildControlHeight(false);
    column->SetChildForceExpandWidth(false);
    column->SetChildForceExpandHeight(false);
    // Gives the list the height its rows and padding ask for. Without it the content would keep a
    // height of zero and the scroll would have no range to move over.
    list->AddComponent<Engine::UI::ContentSizeFitter>()->SetVerticalFit(Engine::UI::FitMode::PreferredSize);
    // The bar along the whole list, behind the rows' tracks, filling from the top.
    auto listBar = Place("ListBar", list, {0.5f, 0.f}, {0.5f, 1.f}, {0.f, 0.f}, {12.f, 0.f});
    // Left out of the layout, or the column would stack the bar as if it were one more row. Its
    // anchors then stretch it along the whole list, however many rows there are.
    listBar->AddComponent<Engine::UI::LayoutElement>()->SetIgnoreLayout(true);
    listBar->AddComponent<Core::UI::Layered>();
    auto listFill = listBar->AddComponent<Engine::UI::Image>();
    listFill->SetColor(Hex("#FFC83D"));
    listFill->SetType(Engine::UI::ImageType::Filled);
    listFill->SetFillMethod(Engine::UI::FillMethod::Vertical);
    listFill->SetFillOrigin(1);
    // Taps and drags on the bar pass to what lies beneath.
    listFill->SetRaycastTarget(false);
    views.listFill = listFill;
    auto scroll = rectObject->AddComponent<Engine::UI::ScrollRect>();
    scroll->SetViewport(viewport->GetRectTransform());
    scroll->SetContent(list->GetRectTransform());
    scroll->SetHorizontal(false);
    scroll->SetVertical(true);
    // The list is the parent for the level rows, which are built apart from this template.
    views.rows = list;
    views.scroll = scroll;
    // A burst of the pass's colours over the title band when the gold tier is shown.
    auto particles = Place("Particles", band, {0.5f, 0.5f}, {0.f, 0.f}, {900.f, 160.f});
    particles->AddComponent<Core::UI::Layered>();
    // Each piece is an offset from the middle of the band and a colour; the loop names them Piece1
    // to Piece4.
    const std::vector<std::pair<Vec2, const char*>> pieces{{{-400.f, 50.f}, "#FFC83D"},
                                                           {{-330.f, -40.f}, "#FF8A3D"},
                                                           {{330.f, 45.f}, "#FFD23F"},
                                                           {{400.f, -35.f}, "#3DC25B"}};
    for (std::size_t i = 0; i < pieces.size(); ++i)
        Shape(Place("Piece" + std::to_string(i + 1), particles, {0.5f, 0.5f}, pieces[i].first, {24.f, 24.f}),
              Hex(pieces[i].second), 8.f);
    // Built inactive, so the pieces stay hidden until the object is switched on.
    particles->SetActive(false);
    views.particles = particles;

    root->AddComponent<Core::UI::UIContainer>()->SetParts(content->GetRectTransform(), veil, nullptr, close);
    auto window = root->AddComponent<BattlepassMainScreen>();
    // The hand-over waits until here because `views` is filled all through the function, down to
    // the particles.
    window->SetViews(views);
    OnClick(pass.button, window, [](BattlepassMainScreen& w) { w.OnPassClick(); });
    OnClick(info, window, [](BattlepassMainScreen& w) { w.OnInfoClick(); });
    OnClick(barButton, window, [](BattlepassMainScreen& w) { w.OnProgressBarClick(); });
    return root;
}

// How the season works, in the kit's dialog.
std::shared_ptr<GameObject> BuildInfo() {
    auto dialog = Core::UI::TemplateParts::Dialog(
        "BattlepassInfo", 900.f, 260.f,
        {"battlepass.info.title", "Season pass", "battlepass.info.text",
         "Win levels to earn season points. Every season level opens a free reward, and with the pass "
         "a second one. Claim them before the season ends!"},
        true);
    // The kit has built the whole dialog by now; the window component is the one thing added to
    // it.
    dialog.root->AddComponent<BattlepassInfoWindow>();
    return dialog.root;
}

// Looks at direct children only and returns the first of that name, or null. The parent must not
// be null. Find, further down, searches the whole tree instead.
std::shared_ptr<GameObject> Child(const std::shared_ptr<GameObject>& parent, const std::string& name) {
    for (const auto& child : parent->Children())
        if (child && child->Name() == name) return child;
    return nullptr;
}

// A left-aligned line. Anchor and pivot both sit at the middle of the left edge, so the x position
// is where the text begins: x 52 with a width of 60 covers 52 to 112. A longer number grows to the
// right and keeps its start.
std::shared_ptr<Engine::UI::Text> Line(const std::shared_ptr<GameObject>& parent, const char* name,
                                       Vec2 position, Vec2 size, int fontSize, Color color) {
    auto object = Place(name, parent, {0.f, 0.5f}, {0.f, 0.5f}, {0.f, 0.5f}, position, size);
    auto text = Core::UI::TemplateParts::Text(object, fontSize, Engine::Render::FontStyle::Bold, color,
                                              Engine::UI::TextAnchor::MiddleLeft);
    text->SetWrap(false);
    return text;
}

// Returns the localization module rather than the text, so a view can feed it numbers later, as
// the offer views do with lives and caps.
std::shared_ptr<Core::Localization::LocalizationModule> KeyedLine(const std::shared_ptr<GameObject>& parent,
                                                                  const char* name, const char* key,
                                                                  Vec2 position, Vec2 size, int fontSize) {
    auto text = Line(parent, name, position, size, fontSize, Hex("#6B6F8A"));
    auto module = text->GetGameObject()->AddComponent<Core::Localization::LocalizationModule>();
    // The target comes before the key, so the key already has a text to be written to.
    module->SetTarget(text);
    module->SetKey(key);
    return module;
}

// The shared row with its title raised to the top, leaving a line or two under it for the tier's
// goods, and a white count over its gift.
struct TierRow {
    std::shared_ptr<GameObject> row;
    std::shared_ptr<GameObject> gift;
};
// Changes the given row in place. The width is kept and only the height is replaced; a missing
// title is passed over, and a missing gift comes back as null, so callers must reckon with that
// before using it.
TierRow Raise(const std::shared_ptr<GameObject>& row) {
    auto size = row->GetRectTransform()->SizeDelta();
    row->GetRectTransform()->SetSizeDelta({size.x, BattlepassTemplates::TierRowHeight});
    if (auto title = Child(row, "Title")) {
        auto rect = title->GetRectTransform();
        // The title takes the top 30 per cent of the row's height. In a row 300 high that is 90,
        // less the 12 taken off below, so 78.
        rect->SetAnchorMin({0.f, 0.70f});
        rect->SetAnchorMax({1.f, 1.f});
        rect->SetAnchoredPosition({200.f, -6.f});
        // With anchors at both sides a negative width is a cut: the title is 560 narrower than the
        // row, leaving space at both ends.
        rect->SetSizeDelta({-560.f, -12.f});
    }
    return {row, Child(row, "Gift")};
}

// Stretches over the gift and is cut by 44 in width and 56 in height, so on a gift of 200 by 200
// the count gets 156 by 144.
std::shared_ptr<Engine::UI::Text> GiftCount(const std::shared_ptr<GameObject>& gift, const char* name) {
    auto object = Place(name, gift, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {-44.f, -56.f});
    // Written across the gift's ribbon.
    object->AddComponent<Core::UI::Layered>();
    auto text = Core::UI::TemplateParts::Text(object, 52, Engine::Render::FontStyle::Bold, Color::White());
    text->SetWrap(false);
    // The dark outline keeps the white digits readable on a light gift, such as the gold tier's.
    text->SetOutline(Hex("#1E1F4A"), 3.f);
    return text;
}

// The line of a tier's goods along the row's foot; only its lives have a look of their own.
std::shared_ptr<GameObject> BundleLine(const std::shared_ptr<GameObject>& row) {
    // Anchors and pivot are all at the row's lower left corner, so the line begins 200 in and 8 up
    // whatever the row's size. The tier's other lines start at the same 200.
    auto line = Place("Bundle", row, {0.f, 0.f}, {0.f, 0.f}, {0.f, 0.f}, {200.f, 8.f}, {284.f, 56.f});
    auto layout = line->AddComponent<Engine::UI::HorizontalLayoutGroup>();
    layout->SetSpacing(12.f);
    layout->SetAlignment(Engine::UI::ChildAlignment::MiddleLeft);
    // Without forced expansion the goods stay packed from the left instead of being spread over
    // the line.
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    return line;
}

// Pairs the lives item with the template at `address`. The two tiers need different addresses: the
// basic list holds pack views and the gold list reward entry views, so the templates carry
// different components.
Core::Items::UI::PackViewOverride LivesLook(const char* address) {
    return {Core::Interface::Items::ItemReference(BattlepassTemplates::LivesItem),
            Core::Common::TemplateReference(std::string(address))};
}

// Finishes the shared product row as the basic tier. Every part for lives has a twin for tokens,
// and a state container shows one set or the other; BattlepassBasicOfferView picks the state once
// it has read the reward.
std::shared_ptr<Game::Offers::OfferProductIAPView> BuildBasicView(const std::shared_ptr<GameObject>& object) {
    auto [row, gift] = Raise(object);
    BattlepassBasicOfferView::Views views;
    views.lives = Core::Interface::Items::ItemReference(BattlepassTemplates::LivesItem);
    views.token = Core::Interface::Items::ItemReference(BattlepassTemplates::TokenItem);
    // This line and the tokens line take the same rectangle on purpose, since only one of them is
    // shown at a time.
    auto livesLine = Place("Lives", row, {0.f, 0.f}, {0.f, 0.f}, {0.f, 0.f}, {200.f, 72.f}, {284.f, 100.f});
    auto tokensLine = Place("Tokens", row, {0.f, 0.f}, {0.f, 0.f}, {0.f, 0.f}, {200.f, 72.f}, {284.f, 100.f});
    views.livesText = KeyedLine(livesLine, "Text", "battlepass.offer.lives", {0.f, 0.f}, {284.f, 60.f}, 36);
    // The module isn't kept, because the view gives this sentence no number; the token count
    // stands on the gift alone.
    KeyedLine(tokensLine, "Text", "battlepass.offer.tokens", {0.f, 0.f}, {284.f, 60.f}, 36);
    // A wrapper over the whole gift for each count, so the state views have an object of their own
    // to switch and the gift itself stays visible.
    auto livesCount = Place("LivesCount", gift, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    auto tokensCount = Place("TokensCount", gift, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    views.livesCount = GiftCount(livesCount, "Count");
    views.tokensCount = GiftCount(tokensCount, "Count");
    const std::vector<std::string> states{BattlepassBasicOfferView::LIVES_STATE,
                                          BattlepassBasicOfferView::TOKEN_STATE};
    auto container = row->AddComponent<Core::UI::StateViewContainer>();
    container->SetStates(states);
    // Each state owns a line and a count. Pairing a line with the wrong index would show the
    // sentence of one item with the number of the other.
    container->SetViews({ShownIn(row, livesLine, {states[0]}), ShownIn(row, livesCount, {states[0]}),
                         ShownIn(row, tokensLine, {states[1]}), ShownIn(row, tokensCount, {states[1]})});
    // Starts with the tokens, the same state the view falls back to when the reward has no lives.
    container->SetState(states[1]);
    views.rewardsState = container;
    views.bundle = BundleLine(row)->AddComponent<Core::Items::UI::PackListView>();
    // Set while the row is being built, so the override is in place before the view spawns the
    // goods in its OnInitialize.
    views.bundle->SetOverrides({LivesLook(BattlepassTemplates::LivesCapBundleItemAddress)});
    auto view = row->AddComponent<BattlepassBasicOfferView>();
    view->SetViews(views);
    // Goes back as the base offer view, the type the shared row builder works with.
    return view;
}

// Finishes the shared product row as the gold tier. There are no states here: the caps, their
// sentence, the token count and the goods all show together.
std::shared_ptr<Game::Offers::OfferProductIAPView> BuildGoldView(const std::shared_ptr<GameObject>& object) {
    auto [row, gift] = Raise(object);
    // The gold tier's gift shines in the coins' colour.
    if (auto face = gift ? gift->GetComponent<Engine::UI::Image>() : nullptr) face->SetColor(Hex("#FFC83D"));
    BattlepassGoldOfferView::Views views;
    views.token = Core::Interface::Items::ItemReference(BattlepassTemplates::TokenItem);
    // Placed on the gift itself, with no wrapper, since no other count shares the place.
    views.rewardsCount = GiftCount(gift, "Count");
    // The cap now, a bar pointing on, the cap after the raise; the sentence under them.
    auto caps = Place("LivesCap", row, {0.f, 0.f}, {0.f, 0.f}, {0.f, 0.f}, {200.f, 122.f}, {284.f, 56.f});
    auto heart = Place("Heart", caps, {0.f, 0.5f}, {22.f, 0.f}, {40.f, 40.f});
    Shape(heart, Hex("#FF4D6D"), 20.f);
    // The cap now ends at 112 and the cap after begins at 168, which leaves 56 between them for
    // the green bar.
    views.initialCap = Line(caps, "Initial", {52.f, 0.f}, {60.f, 56.f}, 44, Hex("#2A2A40"));
    auto arrow = Place("Arrow", caps, {0.f, 0.5f}, {134.f, 0.f}, {44.f, 12.f});
    Shape(arrow, Hex("#3DC25B"), 6.f);
    views.finalCap = Line(caps, "Final", {168.f, 0.f}, {80.f, 56.f}, 44, Hex("#3DC25B"));
    // Kept in `views`, because the view puts the raised cap into this sentence.
    views.capDescription =
        KeyedLine(row, "Description", "battlepass.offer.livescap", {200.f, -36.f}, {284.f, 48.f}, 30);
    views.bundle = BundleLine(row)->AddComponent<Core::Rewards::RewardListView>();
    views.bundle->SetOverrides({LivesLook(BattlepassTemplates::LivesCapBundleRewardAddress)});
    auto view = row->AddComponent<BattlepassGoldOfferView>();
    view->SetViews(views);
    return view;
}

// A depth-first search that counts the root itself: a branch is followed to its end before the
// next sibling is tried, and the first match wins. A null root gives null, so the result of a
// failed instantiation can be passed straight in.
std::shared_ptr<GameObject> Find(const std::shared_ptr<GameObject>& root, const std::string& name) {
    if (!root) return nullptr;
    if (root->Name() == name) return root;
    for (const auto& child : root->Children())
        if (auto found = Find(child, name)) return found;
    return nullptr;
}

// The common reward window with the pass's band and crown over it.
std::shared_ptr<GameObject> BuildRewardScreen() {
    // Starts from an instance of the common template, so that one must be registered before this
    // builder runs. The recolouring touches the new instance only.
    auto root = Engine::Scene::TemplateRegistry::Instance().Instantiate(
        Core::Rewards::RewardScreenModel::DefaultTemplate, nullptr);
    // Without a band of this name the window is returned as it came, with neither the colour nor
    // the crown.
    if (auto band = Find(root, "TitleBand")) {
        if (auto face = band->GetComponent<Engine::UI::Image>()) face->SetColor(Hex("#FF8A3D"));
        // Anchored to the band's top edge and lifted by 6, so the crown stands out above it.
        auto crown = Place("Crown", band, {0.5f, 1.f}, {0.f, 6.f}, {120.f, 40.f});
        crown->AddComponent<Core::UI::Layered>();
        Shape(crown, Hex("#FFD23F"), 12.f);
    }
    return root;
}

// A reward line of a raised lives cap: a heart over the cap now and after.
std::shared_ptr<GameObject> BuildLivesCapReward() {
    auto root = Place("LivesCapReward", nullptr, {0.5f, 0.5f}, {0.f, 0.f}, {200.f, 240.f});
    auto icon = Place("Icon", root, {0.5f, 1.f}, {0.f, -62.f}, {104.f, 104.f});
    // The flat disc and the picture share one place and size, the disc underneath.
    auto flat = Place("Flat", icon, {0.5f, 0.5f}, {0.f, 0.f}, {104.f, 104.f});
    Shape(flat, Hex("#FF4D6D"), 52.f);
    auto picture = Place("Picture", icon, {0.5f, 0.5f}, {0.f, 0.f}, {104.f, 104.f});
    auto image = picture->AddComponent<Engine::UI::Image>();
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);
    // Fully transparent at first, so the flat disc shows through until the picture is given a
    // visible colour.
    image->SetColor({1.f, 1.f, 1.f, 0.f});
    auto caps = Place("Caps", root, {0.5f, 0.f}, {0.f, 96.f}, {200.f, 56.f});
    BattlepassLivesCapRewardEntryView::Views views;
    views.initialLives = Line(caps, "Initial", {14.f, 0.f}, {60.f, 56.f}, 44, Hex("#2A2A40"));
    auto arrow = Place("Arrow", caps, {0.f, 0.5f}, {98.f, 0.f}, {40.f, 12.f});
    Shape(arrow, Hex("#3DC25B"), 6.f);
    views.finalLives = Line(caps, "Final", {128.f, 0.f}, {68.f, 56.f}, 44, Hex("#3DC25B"));
    views.description =
        KeyedLine(root, "Description", "battlepass.reward.livescap", {0.f, -90.f}, {200.f, 44.f}, 26);
    auto view = root->AddComponent<BattlepassLivesCapRewardEntryView>();
    // No amount line: the caps say it.
    view->SetViews(nullptr, image, nullptr, flat);
    // Two calls for two owners: the base reward view takes the picture and the flat icon, while
    // the caps and their sentence belong to the derived view. Leaving this one out would leave the
    // cap texts unwritten.
    view->SetCapViews(views);
    return root;
}

// A heart pointing at the lives held, or the cap, once the tier is bought.
template <class V>
std::shared_ptr<GameObject> BuildLivesBundle(const char* name) {
    auto root = Place(name, nullptr, {0.5f, 0.5f}, {0.f, 0.f}, {156.f, 56.f});
    // The goods line is a horizontal layout, so the look states the width and height it wants
    // there, the same 156 by 56 as its own size.
    auto element = root->AddComponent<Engine::UI::LayoutElement>();
    element->SetPreferredWidth(156.f);
    element->SetPreferredHeight(56.f);
    auto heart = Place("Heart", root, {0.f, 0.5f}, {22.f, 0.f}, {40.f, 40.f});
    Shape(heart, Hex("#FF4D6D"), 20.f);
    auto arrow = Place("Arrow", root, {0.f, 0.5f}, {64.f, 0.f}, {28.f, 12.f});
    Shape(arrow, Hex("#3DC25B"), 6.f);
    auto view = root->AddComponent<V>();
    // The number starts at 100 and is 56 wide, so it ends at 156, right at the look's edge.
    view->SetFinalLivesText(Line(root, "Final", {100.f, 0.f}, {56.f, 56.f}, 40, Hex("#3DC25B")));
    return root;
}

}  // namespace

// Makes one level's row with its track and number, but no cells; BuildCell adds those. `level`
// counts from zero and `count` caps the number shown.
std::shared_ptr<GameObject> BattlepassTemplates::BuildRow(const std::shared_ptr<GameObject>& list, int level,
                                                          int count) {
    auto row = Place("Row" + std::to_string(level), list, {0.5f, 1.f}, {0.f, 0.f},
                     {860.f, BattlepassMainScreen::RowHeight});
    // The track between the two columns, with the level's number on it.
    auto track = Place("Track", row, {0.5f, 0.5f}, {0.f, 0.f}, {24.f, BattlepassMainScreen::RowHeight});
    Shape(track, Hex("#C9CEE0"), 0.f);
    auto mark = Place("Mark", row, {0.5f, 0.5f}, {0.f, 0.f}, {96.f, 96.f});
    // The level's mark sits on the track.
    mark->AddComponent<Core::UI::Layered>();
    Shape(mark, Hex("#5A4FCF"), 48.f);
    // With a count of 30, level 0 reads "1", level 29 reads "30", and a further level 30 reads
    // "30" as well, so no number goes past the count.
    Caption(mark, "Number", nullptr, {0.f, 0.f}, {80.f, 70.f}, 44, Color::White())
        ->SetText(std::to_string(std::min(level + 1, count)));
    return row;
}

// Makes one reward cell on the free or the paid side, with its marks, tint and button. The view
// comes back without a reward in it, so the caller still has to give it one.
std::shared_ptr<BattlepassCellView> BattlepassTemplates::BuildCell(const std::shared_ptr<GameObject>& row,
                                                                   bool paid) {
    // The centres lie 260 to either side of the track. At 256 wide a cell reaches 388 from the
    // middle, inside the row's 430.
    auto cell = Place(paid ? "Paid" : "Free", row, {0.5f, 0.5f}, {paid ? 260.f : -260.f, 0.f},
                      {CellSize * 1.6f, CellSize});
    auto face = Shape(cell, Hex("#E9ECF5"), 28.f, true);
    // CellAmount finds this object by its name, and the text component has to sit directly on it.
    auto amount = Place("Amount", cell, {0.5f, 0.5f}, {0.f, 0.f}, {220.f, 90.f});
    Core::UI::TemplateParts::Text(amount, 52, Engine::Render::FontStyle::Bold, Hex("#2A2A40"));
    // The check and the lock use the same corner, which works because they belong to different
    // states and are never shown together.
    auto check = Place("Check", cell, {1.f, 1.f}, {-24.f, -24.f}, {56.f, 56.f});
    check->AddComponent<Core::UI::Layered>();
    Shape(check, Hex("#3DC25B"), 28.f);
    Caption(check, "Glyph", nullptr, {0.f, 0.f}, {56.f, 56.f}, 32, Color::White())->SetText("V");
    auto lock = Place("Lock", cell, {1.f, 1.f}, {-24.f, -24.f}, {48.f, 48.f});
    lock->AddComponent<Core::UI::Layered>();
    Shape(lock, Hex("#6B6F8A"), 10.f);
    const std::vector<std::string> states{BattlepassCellView::NOT_REACHED, BattlepassCellView::READY,
                                          BattlepassCellView::CLAIMED, BattlepassCellView::NOT_BOUGHT,
                                          BattlepassCellView::ADS};
    // Colours go by position: the second, gold, is for READY and the fourth, grey, for NOT_BOUGHT.
    // Reordering the states above without the colours would mix them up.
    auto tint = Core::UI::TemplateParts::Tint(cell, face, states,
                                              {"#E9ECF5", "#FFC83D", "#D5D8E3", "#B8BCCF", "#8FD3FF"});
    auto container = cell->AddComponent<Core::UI::StateViewContainer>();
    container->SetStates(states);
    // Only a claimed cell shows the check and only an unbought one the lock; the other three
    // states differ by tint alone.
    container->SetViews({tint, ShownIn(cell, check, {BattlepassCellView::CLAIMED}),
                         ShownIn(cell, lock, {BattlepassCellView::NOT_BOUGHT})});
    // A new cell counts as not reached until its view says otherwise, so neither mark shows at
    // first.
    container->SetState(states[0]);
    auto button = cell->AddComponent<Engine::UI::Button>();
    button->SetTargetGraphic(face);
    auto view = cell->AddComponent<BattlepassCellView>();
    OnClick(button, view, [](BattlepassCellView& v) { v.OnClick(); });
    return view;
}

// Relies on the name BuildCell gives the amount. Null comes back when no such child exists or when
// it has no text, so callers must be ready for both.
std::shared_ptr<Engine::UI::Text> BattlepassTemplates::CellAmount(const std::shared_ptr<GameObject>& cell) {
    for (const auto& child : cell->Children()) {
        if (child && child->Name() == "Amount") return child->GetComponent<Engine::UI::Text>();
    }
    return nullptr;
}

// Makes the pass's templates available by address. It has to run before one of them is
// instantiated, and each address added here needs its counterpart in Unregister.
void BattlepassTemplates::Register() {
    auto& registry = Engine::Scene::TemplateRegistry::Instance();
    registry.Register(WidgetAddress, &BuildWidget);
    registry.Register(MainAddress, &BuildMain);
    registry.Register(InfoAddress, &BuildInfo);
    // The shared builder makes the row and calls back into BuildBasicView to finish it; the lambda
    // is there because the registry wants a function without arguments.
    registry.Register(BasicOfferAddress,
                      [] { return Game::Offers::OfferTemplates::BuildProductRow(&BuildBasicView); });
    registry.Register(GoldOfferAddress,
                      [] { return Game::Offers::OfferTemplates::BuildProductRow(&BuildGoldView); });
    registry.Register(LivesCapRewardAddress, &BuildLivesCapReward);
    // This address is the one the basic tier's list names in its override, so it must build a pack
    // view. The next one serves the gold tier's list and must build a reward entry view.
    registry.Register(LivesCapBundleItemAddress, [] {
        return BuildLivesBundle<BattlepassLivesCapBundleItemView>("LivesCapBundleItem");
    });
    registry.Register(LivesCapBundleRewardAddress, [] {
        return BuildLivesBundle<BattlepassLivesCapBundleRewardView>("LivesCapBundleReward");
    });
    registry.Register(RewardScreenAddress, &BuildRewardScreen);
    registry.Register(ShopButtonAddress, &BuildShopButton);
    // The callback gets the root of a shared offer window, adds the pass's own window component
    // and the sold-out note, and returns the component as the base type.
    registry.Register(OfferAddress, [] {
        return Game::Offers::OfferTemplates::BuildWindow([](const std::shared_ptr<GameObject>& root) {
            auto window = root->AddComponent<BattlepassOfferWindow>();
            // "soldout" once the basic tier is held: a line under the title band says so.
            auto slot = root;
            // The note goes into the child called "Root" when there is one, beside the window's
            // content; otherwise it hangs on the window's own root.
            for (const auto& child : root->Children())
                if (child && child->Name() == "Root") slot = child;
            auto note = Place("SoldOut", slot, {0.5f, 1.f}, {0.f, -200.f}, {760.f, 50.f});
            Caption(note, "Text", SoldOutKey, {0.f, 0.f}, {760.f, 50.f}, 34, Hex("#3DC25B"));
            const std::vector<std::string> states{BattlepassOfferWindow::ACTIVE_STATE,
                                                  BattlepassOfferWindow::SOLD_OUT_STATE};
            auto container = root->AddComponent<Core::UI::StateViewContainer>();
            container->SetStates(states);
            // One view is enough for two states: the active state has nothing of its own to show,
            // it only hides the note.
            container->SetViews({ShownIn(root, note, {BattlepassOfferWindow::SOLD_OUT_STATE})});
            // Starts as active, so the note stays hidden until the window learns that the tier is
            // held.
            container->SetState(states[0]);
            window->SetStates(container);
            return std::static_pointer_cast<Game::Offers::OfferWindow>(window);
        });
    });
}

// Takes out each address that Register puts in. An address left behind would keep its builder in
// the registry.
void BattlepassTemplates::Unregister() {
    auto& registry = Engine::Scene::TemplateRegistry::Instance();
    registry.Unregister(WidgetAddress);
    registry.Unregister(MainAddress);
    registry.Unregister(InfoAddress);
    registry.Unregister(BasicOfferAddress);
    registry.Unregister(GoldOfferAddress);
    registry.Unregister(LivesCapRewardAddress);
    registry.Unregister(LivesCapBundleItemAddress);
    registry.Unregister(LivesCapBundleRewardAddress);
    registry.Unregister(RewardScreenAddress);
    registry.Unregister(OfferAddress);
    registry.Unregister(ShopButtonAddress);
}

}  // namespace Game::Battlepass
