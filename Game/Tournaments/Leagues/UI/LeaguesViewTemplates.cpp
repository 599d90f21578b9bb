/*
 * Builds the object trees of the league boards, rows, badge and podium in code. Each builder
 * places the shapes, attaches a view component and hands it the parts it has to fill, so the views
 * need not search for them. State containers switch colours and objects by state name: places use
 * "0" to "3", leagues their number. Register puts the row builders under addresses, and the board
 * builders give the lists template references to those and to the common rows, so registration has
 * to come before a list creates its rows.
 */
#include "Game/Tournaments/Leagues/UI/LeaguesViewTemplates.h"

#include <string>
#include <vector>

#include "Core/Common/Assets/TemplateReference.h"
#include "Core/Localization/LocalizationModule.h"
#include "Core/UI/Base/Layered.h"
#include "Core/UI/Base/TemplateShapes.h"
#include "Core/UI/StateViews/StateViewActivity.h"
#include "Core/UI/StateViews/StateViewContainer.h"
#include "Core/UI/StateViews/StateViewGraphicColor.h"
#include "Core/UI/Windows/TemplateParts.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Layout.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Text.h"
#include "Game/Leaderboards/View/LeaderboardViewTemplates.h"
#include "Game/Tournaments/Leagues/UI/LeaguesLeaderboardView.h"
#include "Game/Tournaments/Leagues/UI/LeaguesRowViews.h"

namespace Game::Tournaments::Leagues {

namespace {

namespace TemplateParts = Core::UI::TemplateParts;
using Core::UI::TemplateShapes::Hex;
using Core::UI::TemplateShapes::Place;
using Core::UI::TemplateShapes::Shape;
using Engine::Render::FontStyle;
using Engine::Scene::Color;
using Engine::Scene::GameObject;
using Game::Leaderboards::LeaderboardUserViewBase;
using Game::Leaderboards::LeaderboardViewTemplates;

// The column in BoardFrame does not control widths, so a row keeps exactly this width.
constexpr float RowWidth = 880.f;
constexpr float RowHeight = LeaderboardViewTemplates::RowHeight;
constexpr float ChangeHeight = 76.f;
const char* const Ink = "#2A2A40";

// Bronze, silver, gold, platinum and legendary, by league number.
const std::vector<const char*> LeagueColours = {"#CD7F32", "#CD7F32", "#C0C7D6",
                                                "#FFC83D", "#6EE7C8", "#B57BFF"};
// The place discs of the podium: gold, silver, bronze, and the common purple.
const char* const LeagueNames[] = {"Bronze", "Silver", "Gold", "Platinum", "Legendary"};
// Indexed by league - 1, as LeagueNames is, while LeagueColours is indexed by the league itself
// and has an extra first entry. League 3 takes LeagueNameKeys[2], "leagues.name.3", but
// LeagueColours[3], "#FFC83D".
const char* const LeagueNameKeys[] = {"leagues.name.1", "leagues.name.2", "leagues.name.3", "leagues.name.4",
                                      "leagues.name.5"};
// Paired with PlaceColours by index, so both lists must keep the same length and order: state "1"
// takes "#FFC83D", and "0" takes the purple for places off the podium.
const std::vector<std::string> PlaceStates = {"0", "1", "2", "3"};
const std::vector<const char*> PlaceColours = {"#5A4FCF", "#FFC83D", "#AEB6C8", "#CD7F32"};

// Marks the object as active for the given states. It has to lie under the container that knows
// those states, which is where the callers here put it.
void ShowIn(const std::shared_ptr<GameObject>& object, std::vector<std::string> states) {
    auto activity = object->AddComponent<Core::UI::StateViewActivity>();
    Core::UI::StateViewActivityData shown;
    shown.SetStates(std::move(states));
    shown.Active = true;
    activity->SetData({shown});
}

std::shared_ptr<Engine::UI::Text> Caption(
    const std::shared_ptr<GameObject>& parent, const std::string& name, Engine::Scene::Vec2 anchor,
    Engine::Scene::Vec2 position, Engine::Scene::Vec2 size, int fontSize, Color color,
    Engine::UI::TextAnchor alignment = Engine::UI::TextAnchor::MiddleCenter) {
    auto text = TemplateParts::Text(Place(name, parent, anchor, position, size), fontSize, FontStyle::Bold,
                                    color, alignment);
    // Captions stay on one line, so a long nickname does not break into a second one and leave its
    // row's middle line.
    text->SetWrap(false);
    return text;
}

// Takes no raycasts, so a picture does not stand between a tap and the face of the row that
// carries the button.
std::shared_ptr<Engine::UI::Image> ClearImage(const std::shared_ptr<GameObject>& object) {
    auto image = object->AddComponent<Engine::UI::Image>();
    image->SetColor(Color::Clear());
    image->SetRaycastTarget(false);
    return image;
}

struct Picture {
    std::shared_ptr<GameObject> back;
    std::shared_ptr<Engine::UI::Image> avatar;
    std::shared_ptr<Engine::UI::Image> frame;
};
// The round avatar back with the avatar inside its frame, both clear until loaded.
Picture AvatarIn(const std::shared_ptr<GameObject>& parent, const std::string& name,
                 Engine::Scene::Vec2 anchor, Engine::Scene::Vec2 position, float side, const char* rim) {
    auto back = Place(name, parent, anchor, position, {side, side});
    Shape(back, Hex(rim), side / 2.f);
    // The stretched inner disc is 10 smaller than its parent, so its radius shrinks by 5 to stay
    // round: a side of 110 gives a rim of radius 55 and an inner disc 100 wide of radius 50. The
    // avatar is 24 smaller than the rim, here 86.
    auto inner = Place("Back", back, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {-10.f, -10.f});
    Shape(inner, Hex("#E9ECF5"), side / 2.f - 5.f);
    // The loaded pictures lie over the round back by design.
    auto avatarObject = Place("Avatar", back, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {-24.f, -24.f});
    avatarObject->AddComponent<Core::UI::Layered>();
    // Added after the avatar, so the frame is drawn over the picture's edge.
    auto frameObject = Place("Frame", back, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    frameObject->AddComponent<Core::UI::Layered>();
    auto avatar = ClearImage(avatarObject);
    auto frame = ClearImage(frameObject);
    return {back, avatar, frame};
}

// Makes the whole face of a row the button for its view. The face has to be a shape that accepts
// raycasts, which is why callers pass the one built with the extra true argument.
void Tappable(const std::shared_ptr<Engine::UI::Image>& face,
              const std::shared_ptr<LeaderboardUserViewBase>& view) {
    auto button = face->GetGameObject()->AddComponent<Engine::UI::Button>();
    button->SetTargetGraphic(face);
    button->SetTransition(Engine::UI::SelectableTransition::None);
    // The button lies in the view's own tree, so a strong pointer in its listener would form a
    // ring that keeps the row in memory. A tap that comes after the row was destroyed does
    // nothing.
    std::weak_ptr<LeaderboardUserViewBase> weak = view;
    button->OnClick().AddListener([weak] {
        if (auto row = weak.lock(); row && Engine::Scene::IsAlive(row)) row->OnClick();
    });
}

// A template root has no parent yet; the list that creates the row supplies it. The layout element
// is needed because the column sets each row's height from its preferred height.
std::shared_ptr<GameObject> RowRoot(const char* name, float height) {
    auto root = Place(name, nullptr, {0.5f, 0.5f}, {0.f, 0.f}, {RowWidth, height});
    root->AddComponent<Engine::UI::LayoutElement>()->SetPreferredHeight(height);
    return root;
}

// The podium row: a golden face, the place on a gold, silver or bronze disc, and the user it
// shows before and after its swap side by side in the same spot.
std::shared_ptr<GameObject> BuildLeaderListRow() {
    auto root = RowRoot("LeagueLeaderRow", RowHeight);
    // The content is 12 lower than the row, 6 at the top and 6 at the bottom, which leaves a gap
    // of 12 between the faces of two stacked rows.
    auto content = Place("Content", root, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, -12.f});
    auto rimObject = Place("Rim", content, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    auto rim = Shape(rimObject, Hex("#E0A800"), 36.f, true);
    // From here on content means the inner face, so the later parts are placed within the rim.
    // Being 10 narrower, 14 lower and moved up by 2, the face leaves a rim of 5 at the sides and
    // top and 9 at the bottom, which gives the row a thicker lower edge.
    content = Place("Face", rimObject, {0.f, 0.f}, {1.f, 1.f}, {0.f, 2.f}, {-10.f, -14.f});
    Shape(content, Hex("#FFF4CC"), 32.f);
    // The crown leads the row, clear of the place disc, then the avatar and the nickname.
    Caption(Place("Crown", content, {0.f, 0.5f}, {54.f, 0.f}, {44.f, 44.f}), "Mark", {0.5f, 0.5f}, {0.f, 0.f},
            {44.f, 44.f}, 26, Hex("#E0A800"))
        ->SetText("★");
    // Positions are centres measured from the left edge: the crown covers 32 to 76, the disc 78 to
    // 162, the avatar 173 to 283, and the nickname starts at 305. Widening one of them means
    // moving those after it.
    auto disc = Place("PlaceDisc", content, {0.f, 0.5f}, {120.f, 0.f}, {84.f, 84.f});
    auto discImage = Shape(disc, Hex("#FFC83D"), 42.f);
    auto states = disc->AddComponent<Core::UI::StateViewContainer>();
    states->SetStates(PlaceStates);
    TemplateParts::Tint(disc, discImage, PlaceStates, PlaceColours);

    LeaderboardUserViewBase::Parts parts;
    parts.place = Caption(disc, "Place", {0.5f, 0.5f}, {0.f, 0.f}, {76.f, 60.f}, 40, Color::White());
    auto oldPlayer = Place("OldUser", content, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    auto shown = AvatarIn(oldPlayer, "Picture", {0.f, 0.5f}, {228.f, 0.f}, 110.f, "#E0A800");
    parts.avatar = shown.avatar;
    parts.frame = shown.frame;
    // Only the picture exists twice. Place, nickname and score lie outside both user objects, so
    // the row has one of each, and the view gets the second avatar and frame through its swap
    // parts.
    auto newPlayer = Place("NewUser", content, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    auto next = AvatarIn(newPlayer, "Picture", {0.f, 0.5f}, {228.f, 0.f}, 110.f, "#E0A800");
    parts.nickname = Caption(content, "Nickname", {0.f, 0.5f}, {470.f, 0.f}, {330.f, 70.f}, 44, Hex(Ink),
                             Engine::UI::TextAnchor::MiddleLeft);
    parts.score = Caption(content, "Score", {1.f, 0.5f}, {-200.f, 0.f}, {180.f, 70.f}, 44, Hex(Ink),
                          Engine::UI::TextAnchor::MiddleRight);
    auto badge = Place("RewardBadge", content, {1.f, 0.5f}, {-60.f, 0.f}, {72.f, 72.f});
    Shape(badge, Hex("#E0A800"), 36.f);
    Shape(Place("Coin", badge, {0.5f, 0.5f}, {0.f, 2.f}, {60.f, 60.f}), Hex("#FFC83D"), 30.f);
    parts.badge = badge;

    auto view = root->AddComponent<LeaderboardLeagueLeaderView>();
    view->SetParts(parts);
    // The disc's container goes to the view, which can then set the disc's state for the place it
    // shows. BuildLeaderCard leaves it out, because there BuildLeaders sets the state from
    // outside.
    view->SetSwapParts({oldPlayer, newPlayer, next.avatar, next.frame, 0.3f, states});
    Tappable(rim, view);
    // Comes after the tints and parts that depend on the container have been added.
    states->Validate();
    return root;
}

// A band below the last place that moves up (green, pointing up) or the first that moves
// down (red, pointing down).
std::shared_ptr<GameObject> BuildChangeRow() {
    auto root = RowRoot("LeagueChangeRow", ChangeHeight);
    auto states = root->AddComponent<Core::UI::StateViewContainer>();
    // The same constants name the states, the band objects and the activities below, so a value
    // changed in LeaderboardLeagueChange carries through to all of them.
    states->SetStates({LeaderboardLeagueChange::PROMOTION, LeaderboardLeagueChange::DEMOTION});
    struct Band {
        const char* state;
        const char* colour;
        const char* key;
        const char* text;
    };
    for (const Band& band : {Band{LeaderboardLeagueChange::PROMOTION, "#3DC25B", "leagues.marker.promotion",
                                  "▲ Promotion zone ▲"},
                             Band{LeaderboardLeagueChange::DEMOTION, "#FF4D6D", "leagues.marker.demotion",
                                  "▼ Demotion zone ▼"}}) {
        // Both bands fill the same spot and differ by state. The row is 76 high and the band 16
        // less, so its 60 with a radius of 30 gives fully round ends.
        auto object = Place(band.state, root, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, -16.f});
        Shape(object, Hex(band.colour), 30.f);
        TemplateParts::LocalizedText(Place("Text", object, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {-40.f, 0.f}),
                                     34, FontStyle::Bold, Color::White(), band.key, band.text);
        ShowIn(object, {band.state});
    }
    auto view = root->AddComponent<LeaderboardLeagueChangeView>();
    view->SetContainer(states);
    states->Validate();
    return root;
}

// A global row: the common look, its place disc gold, silver or bronze on the podium.
template <class TView>
std::shared_ptr<GameObject> BuildGlobalRow(bool player) {
    // One builder serves the common and the player's row, so disc, picture and texts sit at the
    // same positions in both.
    auto root = RowRoot(player ? "GlobalPlayerRow" : "GlobalRow", RowHeight);
    auto content = Place("Content", root, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, -12.f});
    std::shared_ptr<Engine::UI::Image> face;
    // The face that takes the tap differs: the player's row uses its golden rim, with the inner
    // panel lying on it, while a common row has no rim and uses the panel itself. In both cases
    // content ends up as the panel that holds the parts.
    if (player) {
        auto rimObject = Place("Rim", content, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
        face = Shape(rimObject, Hex("#E0A800"), 36.f, true);
        content = Place("Face", rimObject, {0.f, 0.f}, {1.f, 1.f}, {0.f, 3.f}, {-12.f, -18.f});
        Shape(content, Hex("#FFD23F"), 32.f);
    } else {
        content = Place("Face", content, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
        face = Shape(content, Hex("#FFFFFFF5"), 36.f, true);
    }
    auto disc = Place("PlaceDisc", content, {0.f, 0.5f}, {70.f, 0.f}, {100.f, 100.f});
    // Begins in the colour of state "0" and changes once the view sets a state through the
    // container it is given below.
    auto discImage = Shape(disc, Hex(PlaceColours[0]), 50.f);
    auto states = disc->AddComponent<Core::UI::StateViewContainer>();
    states->SetStates(PlaceStates);
    TemplateParts::Tint(disc, discImage, PlaceStates, PlaceColours);
    LeaderboardUserViewBase::Parts parts;
    parts.place = Caption(disc, "Place", {0.5f, 0.5f}, {0.f, 0.f}, {90.f, 70.f}, 44, Color::White());
    auto picture = AvatarIn(content, "Picture", {0.f, 0.5f}, {195.f, 0.f}, 116.f, "#C9CEE0");
    parts.avatar = picture.avatar;
    parts.frame = picture.frame;
    parts.nickname = Caption(content, "Nickname", {0.f, 0.5f}, {445.f, 0.f}, {330.f, 70.f}, 44, Hex(Ink),
                             Engine::UI::TextAnchor::MiddleLeft);
    parts.score = Caption(content, "Score", {1.f, 0.5f}, {-150.f, 0.f}, {200.f, 70.f}, 44, Hex(Ink),
                          Engine::UI::TextAnchor::MiddleRight);
    auto view = root->AddComponent<TView>();
    view->SetParts(parts);
    view->SetContainer(states);
    // Decided at compile time, because a plain if would require SetMockParts in both view types.
    // The mock view gets the layout element that RowRoot added, the face and the full row height.
    if constexpr (std::is_same_v<TView, LeaderboardGlobalMockView>)
        view->SetMockParts(root->GetComponent<Engine::UI::LayoutElement>(), content, RowHeight);
    Tappable(face, view);
    states->Validate();
    return root;
}

// What a board builder needs from the frame: the root carries the board's view, the viewport holds
// the floating row, and the content carries the list.
struct Board {
    std::shared_ptr<GameObject> root;
    std::shared_ptr<Engine::UI::ScrollRect> scroll;
    std::shared_ptr<GameObject> viewport;
    std::shared_ptr<GameObject> content;
};
// The scrolling column the rows stack in.
Board BoardFrame(const char* name, const std::shared_ptr<GameObject>& parent, Engine::Scene::Vec2 size) {
    auto root = Place(name, parent, {0.5f, 0.5f}, {0.f, 0.f}, size);
    auto viewport = Place("Viewport", root, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    Shape(viewport, Hex("#F3F4FA"), 28.f);
    // Clips the rows to the rounded viewport. The floating player row is put under the viewport
    // too and is clipped in the same way.
    viewport->AddComponent<Engine::UI::Mask>();
    // Anchored and pivoted at the top edge, so the content grows downwards as rows are added and
    // the first row stays at the top.
    auto content = Place("Content", viewport, {0.f, 1.f}, {1.f, 1.f}, {0.5f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    auto column = content->AddComponent<Engine::UI::VerticalLayoutGroup>();
    // The column sets heights from each row's layout element and leaves widths alone. Without
    // forced expansion a short list keeps its row heights instead of stretching to fill the space.
    column->SetChildControlHeight(true);
    column->SetChildControlWidth(false);
    column->SetChildForceExpandHeight(false);
    column->SetChildForceExpandWidth(false);
    column->SetAlignment(Engine::UI::ChildAlignment::UpperCenter);
    column->SetPadding({0, 0, 12, 12});
    // Makes the content as tall as its rows and padding together, and the scroll range follows
    // from that height. Without the fitter the content would keep the height of 0 it was placed
    // with.
    content->AddComponent<Engine::UI::ContentSizeFitter>()->SetVerticalFit(
        Engine::UI::FitMode::PreferredSize);
    auto scroll = root->AddComponent<Engine::UI::ScrollRect>();
    scroll->SetViewport(viewport->GetRectTransform());
    scroll->SetContent(content->GetRectTransform());
    scroll->SetHorizontal(false);
    scroll->SetVertical(true);
    return {root, scroll, viewport, content};
}

std::shared_ptr<GameObject> LeagueRow() {
    auto root = RowRoot("LeagueRow", 180.f);
    auto faceObject = Place("Face", root, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, -16.f});
    auto face = Shape(faceObject, Hex("#FFFFFFF5"), 36.f, true);
    // The badge comes first because both its state container and its shield image are handed to
    // the row's view below.
    auto badge = LeaguesViewTemplates::BuildBadge(faceObject, {-300.f, 0.f}, 130.f);
    auto states = badge->GetComponent<Core::UI::StateViewContainer>();
    // The names have a container of their own: they lie beside the badge, not in it.
    auto names = Place("Name", faceObject, {0.5f, 0.5f}, {0.f, 0.f}, {420.f, 80.f});
    auto nameStates = names->AddComponent<Core::UI::StateViewContainer>();
    // Copied from the badge, so both containers know the same leagues. The view gets the two
    // together, and they have to be set to the same state for number and name to agree.
    nameStates->SetStates(states->States());
    // LeagueNames and LeagueNameKeys hold five entries each, so Leagues must not go above 5 unless
    // both grow with it.
    for (int league = 1; league <= LeaguesViewTemplates::Leagues; ++league) {
        const std::string state = std::to_string(league);
        auto name = Place(state, names, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
        TemplateParts::LocalizedText(name, 56, FontStyle::Bold, Hex(Ink), LeagueNameKeys[league - 1],
                                     LeagueNames[league - 1]);
        ShowIn(name, {state});
    }
    // A red box tied with a gold ribbon.
    auto gift = Place("Gift", faceObject, {1.f, 0.5f}, {-110.f, 0.f}, {110.f, 110.f});
    // The button sits on the gift only, so a tap elsewhere on the row does not open the reward.
    // The box is the gift's raycast shape.
    auto box = Shape(gift, Hex("#FF5C5C"), 20.f, true);
    Shape(Place("RibbonV", gift, {0.5f, 0.f}, {0.5f, 1.f}, {0.f, 0.f}, {24.f, 0.f}), Hex("#FFC83D"), 6.f);
    // The ribbons cross on purpose.
    auto ribbon = Place("RibbonH", gift, {0.f, 0.5f}, {1.f, 0.5f}, {0.f, 0.f}, {0.f, 24.f});
    ribbon->AddComponent<Core::UI::Layered>();
    Shape(ribbon, Hex("#FFC83D"), 6.f);
    auto view = root->AddComponent<LeagueRewardView>();
    // "Shield" is the name BuildBadge gives that child. The result is used directly, so both
    // places have to change together.
    view->SetParts({states, nameStates}, badge->FindChild("Shield")->GetComponent<Engine::UI::Image>(), gift);
    auto button = gift->AddComponent<Engine::UI::Button>();
    button->SetTargetGraphic(box);
    // The call is bound through a weak pointer, for the same reason as in Tappable: the button
    // lies inside the view's own tree.
    TemplateParts::OnClickCall(button, std::weak_ptr<LeagueRewardView>(view), &LeagueRewardView::OnClick);
    (void)face;
    states->Validate();
    nameStates->Validate();
    return root;
}

}  // namespace

// The upright form of the podium row, with the same view type and the same doubled picture for the
// swap. It has no button, and its disc keeps its first colour until someone sets the disc's state,
// as BuildLeaders does.
std::shared_ptr<GameObject> LeaguesViewTemplates::BuildLeaderCard(const std::shared_ptr<GameObject>& parent,
                                                                  const std::string& name,
                                                                  Engine::Scene::Vec2 position) {
    auto root = Place(name, parent, {0.5f, 0.5f}, position, {310.f, 400.f});
    Shape(root, Hex("#E0A800"), 36.f);
    auto face = Place("Face", root, {0.f, 0.f}, {1.f, 1.f}, {0.f, 2.f}, {-10.f, -14.f});
    Shape(face, Hex("#FFF4CC"), 32.f);
    LeaderboardUserViewBase::Parts parts;
    auto oldPlayer = Place("OldUser", face, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    auto shown = AvatarIn(oldPlayer, "Picture", {0.5f, 1.f}, {0.f, -150.f}, 130.f, "#E0A800");
    parts.avatar = shown.avatar;
    parts.frame = shown.frame;
    auto newPlayer = Place("NewUser", face, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    auto next = AvatarIn(newPlayer, "Picture", {0.5f, 1.f}, {0.f, -150.f}, 130.f, "#E0A800");
    // The disc hangs over the face's upper edge: centred 24 below it and 84 high, it reaches from
    // 18 above to 66 below. The avatar begins at 85 below, so the two do not touch.
    auto disc = Place("PlaceDisc", face, {0.5f, 1.f}, {0.f, -24.f}, {84.f, 84.f});
    auto discImage = Shape(disc, Hex("#FFC83D"), 42.f);
    auto states = disc->AddComponent<Core::UI::StateViewContainer>();
    states->SetStates(PlaceStates);
    TemplateParts::Tint(disc, discImage, PlaceStates, PlaceColours);
    parts.place = Caption(disc, "Place", {0.5f, 0.5f}, {0.f, 0.f}, {70.f, 60.f}, 44, Color::White());
    parts.nickname = Caption(face, "Nickname", {0.5f, 0.f}, {0.f, 130.f}, {230.f, 60.f}, 40, Hex(Ink));
    parts.score = Caption(face, "Score", {0.5f, 0.f}, {0.f, 60.f}, {230.f, 60.f}, 44, Hex("#5A4FCF"));
    auto view = root->AddComponent<LeaderboardLeagueLeaderView>();
    view->SetParts(parts);
    view->SetSwapParts({oldPlayer, newPlayer, next.avatar, next.frame, 0.3f});
    states->Validate();
    return root;
}

// Gives direct access to the builder that Register puts under LeaderRowAddress, so both ways lead
// to the same row.
std::shared_ptr<GameObject> LeaguesViewTemplates::BuildLeaderRow() {
    return BuildLeaderListRow();
}

// Every measure follows from side, so the badge scales as a whole. A side of 130 gives a shield
// radius of 39, an inner panel about 109 wide with a radius of 31.2, and a number in size 65.
std::shared_ptr<GameObject> LeaguesViewTemplates::BuildBadge(const std::shared_ptr<GameObject>& parent,
                                                             Engine::Scene::Vec2 position, float side,
                                                             bool named) {
    auto badge = Place("LeagueBadge", parent, {0.5f, 0.5f}, position, {side, side});
    auto shieldObject = Place("Shield", badge, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    auto shield = Shape(shieldObject, Hex(LeagueColours[1]), side * 0.3f);
    auto states = badge->AddComponent<Core::UI::StateViewContainer>();
    std::vector<std::string> leagues;
    std::vector<const char*> colours;
    // Builds the two lists that Tint pairs by index. State "1" is the first entry and takes
    // LeagueColours[1]; the colour at index 0 belongs to no league state.
    for (int league = 1; league <= Leagues; ++league) {
        leagues.push_back(std::to_string(league));
        colours.push_back(LeagueColours[league]);
    }
    states->SetStates(leagues);
    TemplateParts::Tint(badge, shield, leagues, colours);
    auto rim =
        Place("Inner", shieldObject, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {-side * 0.16f, -side * 0.16f});
    Shape(rim, Hex("#FFFFFF40"), side * 0.24f);
    for (const auto& league : leagues) {
        // Each league has its own number object, all stacked in the centre, and the state picks
        // the one that shows. The text is therefore fixed here and need not be written again when
        // the league changes.
        auto number = Caption(rim, "Number" + league, {0.5f, 0.5f}, {0.f, 0.f}, {side, side * 0.7f},
                              static_cast<int>(side * 0.5f), Color::White());
        number->SetText(league);
        ShowIn(number->GetGameObject(), {league});
        if (!named) continue;
        // The name hangs below the badge: its centre is 60 under the lower edge and it is 90 high,
        // so it starts 15 below. A caller that asks for names has to leave about 105 free there.
        auto name = Place("Name" + league, badge, {0.5f, 0.f}, {0.f, -60.f}, {600.f, 90.f});
        TemplateParts::LocalizedText(name, 64, FontStyle::Bold, Hex(Ink),
                                     LeagueNameKeys[std::stoi(league) - 1],
                                     LeagueNames[std::stoi(league) - 1]);
        ShowIn(name, {league});
    }
    // Runs after the loop, when the tint and all numbers and names belong to the container.
    states->Validate();
    return badge;
}

// The player's row for use outside a list: it has no layout element, since no column sizes it, and
// its disc keeps one gold tone without states. Size and left-hand positions match the global row.
std::shared_ptr<GameObject> LeaguesViewTemplates::BuildPlayerRow(const std::shared_ptr<GameObject>& parent,
                                                                 const std::string& name) {
    auto floating = Place(name, parent, {0.5f, 0.5f}, {0.f, 0.f}, {RowWidth, RowHeight});
    auto content = Place("Content", floating, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, -12.f});
    auto rimObject = Place("Rim", content, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    auto rim = Shape(rimObject, Hex("#E0A800"), 36.f, true);
    // As in the rows above, content now means the inner face. It leaves a rim of 6 at the sides
    // and top and 12 at the bottom.
    content = Place("Face", rimObject, {0.f, 0.f}, {1.f, 1.f}, {0.f, 3.f}, {-12.f, -18.f});
    Shape(content, Hex("#FFD23F"), 32.f);
    LeaderboardUserViewBase::Parts parts;
    auto disc = Place("PlaceDisc", content, {0.f, 0.5f}, {70.f, 0.f}, {100.f, 100.f});
    Shape(disc, Hex("#E0A800"), 50.f);
    parts.place = Caption(disc, "Place", {0.5f, 0.5f}, {0.f, 0.f}, {90.f, 70.f}, 44, Color::White());
    auto picture = AvatarIn(content, "Picture", {0.f, 0.5f}, {195.f, 0.f}, 116.f, "#E0A800");
    parts.avatar = picture.avatar;
    parts.frame = picture.frame;
    parts.nickname = Caption(content, "Nickname", {0.f, 0.5f}, {445.f, 0.f}, {330.f, 70.f}, 44, Hex(Ink),
                             Engine::UI::TextAnchor::MiddleLeft);
    parts.score = Caption(content, "Score", {1.f, 0.5f}, {-200.f, 0.f}, {180.f, 70.f}, 44, Hex(Ink),
                          Engine::UI::TextAnchor::MiddleRight);
    auto row = floating->AddComponent<Game::Leaderboards::LeaderboardUserView>();
    row->SetParts(parts);
    Tappable(rim, row);
    return floating;
}

std::shared_ptr<GameObject> LeaguesViewTemplates::BuildBoard(const std::shared_ptr<GameObject>& parent,
                                                             Engine::Scene::Vec2 size) {
    auto frame = BoardFrame("LeaguesBoard", parent, size);
    auto list = frame.content->AddComponent<LeaguesLeaderboardListView>();
    // The common and player rows come from the general leaderboard templates, the podium and
    // change rows from the addresses that Register fills. The list holds references only, so
    // nothing is built here for them.
    list->SetTemplates(Core::Common::TemplateReference(LeaderboardViewTemplates::RowAddress),
                       Core::Common::TemplateReference(LeaderboardViewTemplates::PlayerRowAddress));
    list->SetLeagueTemplates(Core::Common::TemplateReference(LeaderRowAddress),
                             Core::Common::TemplateReference(ChangeRowAddress));
    // Placed in the viewport and not in the content, so it does not scroll away with the rows and
    // stays out of the column's layout.
    auto floating = BuildPlayerRow(frame.viewport, "PlayerRow");
    auto row = floating->GetComponent<Game::Leaderboards::LeaderboardUserView>();
    // Starts hidden; the board's view receives the row with its parts and decides when it shows.
    floating->SetActive(false);
    auto view = frame.root->AddComponent<LeaguesLeaderboardView>();
    view->SetParts({frame.scroll, list, row,
                    Core::Interface::Audio::AudioReference(LeaderboardViewTemplates::PlaceChangeSound)});
    view->SetPodium(TopAmount, Core::Interface::Audio::AudioReference(PromotionSound));
    return frame.root;
}

std::shared_ptr<GameObject> LeaguesViewTemplates::BuildGlobalBoard(const std::shared_ptr<GameObject>& parent,
                                                                   Engine::Scene::Vec2 size) {
    auto frame = BoardFrame("GlobalBoard", parent, size);
    auto list = frame.content->AddComponent<Game::Leaderboards::LeaderboardListView>();
    // Both addresses are filled by Register. The player's row in the list is registered with the
    // mock view, while the floating one below uses the user view; both come from BuildGlobalRow
    // and so look alike.
    list->SetTemplates(Core::Common::TemplateReference(GlobalRowAddress),
                       Core::Common::TemplateReference(GlobalPlayerRowAddress));
    auto floating = BuildGlobalRow<LeaderboardGlobalUserView>(true);
    // The row builder makes a root without a parent, so the row is moved under the viewport
    // afterwards. There, outside the content, it keeps still while the list scrolls.
    floating->SetParent(frame.viewport, false);
    // It floats over the list's rows while its own place is scrolled away.
    floating->AddComponent<Core::UI::Layered>();
    floating->SetActive(false);
    auto view = frame.root->AddComponent<Game::Leaderboards::LeaderboardView>();
    view->SetParts({frame.scroll, list, floating->GetComponent<LeaderboardGlobalUserView>(),
                    Core::Interface::Audio::AudioReference(LeaderboardViewTemplates::PlaceChangeSound)});
    return frame.root;
}

std::shared_ptr<GameObject> LeaguesViewTemplates::BuildLeaders(const std::shared_ptr<GameObject>& parent,
                                                               Engine::Scene::Vec2 position) {
    auto root = Place("Leaders", parent, {0.5f, 0.5f}, position, {960.f, 460.f});
    std::vector<std::shared_ptr<LeaderboardLeagueLeaderView>> views;
    std::vector<std::shared_ptr<Core::UI::StateViewContainer>> containers;
    // First in the middle and raised, second on the left, third on the right.
    const Engine::Scene::Vec2 spots[] = {{0.f, 30.f}, {-320.f, -30.f}, {320.f, -30.f}};
    // The index gives the place: spots[0] is place 1. Cards are 310 wide, so the middle one covers
    // -155 to 155 and the left one -475 to -165. That leaves 10 between neighbours, and the outer
    // edges stay within the root's width of 960.
    for (int i = 0; i < 3; ++i) {
        const std::string place = std::to_string(i + 1);
        auto slot = Place("Slot" + place, root, {0.5f, 0.5f}, spots[i], {310.f, 400.f});
        // The container belongs to the slot and not to the card, so the card can be switched off
        // by state while its slot stays. Slot 2 lists its card for state "2" only, so state "0"
        // leaves the slot empty.
        auto states = slot->AddComponent<Core::UI::StateViewContainer>();
        states->SetStates(PlaceStates);
        auto card = BuildLeaderCard(slot, "Leader", {0.f, 0.f});
        ShowIn(card, {place});
        // The card's place disc in gold, silver or bronze.
        card->FindChild("Face/PlaceDisc")->GetComponent<Core::UI::StateViewContainer>()->SetState(place);
        views.push_back(card->GetComponent<LeaderboardLeagueLeaderView>());
        containers.push_back(states);
        states->Validate();
    }
    // Views and containers were filled in the same loop turn, so index i in both lists means place
    // i + 1.
    root->AddComponent<LeaderboardLeaderView>()->SetSlots(views, containers);
    return root;
}

// The registry receives functions and no finished objects. The two global rows need lambdas
// because their builder is a template with an argument, while the others are passed as they are.
void LeaguesViewTemplates::Register() {
    auto& registry = Engine::Scene::TemplateRegistry::Instance();
    registry.Register(LeaderRowAddress, &BuildLeaderListRow);
    registry.Register(ChangeRowAddress, &BuildChangeRow);
    registry.Register(GlobalRowAddress, [] { return BuildGlobalRow<LeaderboardGlobalUserView>(false); });
    registry.Register(GlobalPlayerRowAddress, [] { return BuildGlobalRow<LeaderboardGlobalMockView>(true); });
    registry.Register(LeagueRowAddress, &LeagueRow);
}

// Names the same five addresses as Register. An address added there has to be added here too, or
// its builder would stay registered.
void LeaguesViewTemplates::Unregister() {
    auto& registry = Engine::Scene::TemplateRegistry::Instance();
    for (const char* address :
         {LeaderRowAddress, ChangeRowAddress, GlobalRowAddress, GlobalPlayerRowAddress, LeagueRowAddress})
        registry.Unregister(address);
}

}  // namespace Game::Tournaments::Leagues
