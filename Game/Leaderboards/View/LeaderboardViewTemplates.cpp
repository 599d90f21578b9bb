/*
 * Builds the leaderboard's object trees in code: an ordinary row, the player's placeholder row and
 * the whole scrolling view with the floating player row over the list. RowParts draws the look
 * shared by all three kinds of row, and Tappable wires a tap to the row's view. Register files the
 * builders under the same addresses that Build hands to the list as its row templates, so the two
 * have to stay in step.
 */
#include "Game/Leaderboards/View/LeaderboardViewTemplates.h"

#include <string>

#include "Core/Common/Assets/TemplateReference.h"
#include "Core/UI/Base/Layered.h"
#include "Core/UI/Base/TemplateShapes.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Layout.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Text.h"
#include "Game/Leaderboards/View/LeaderboardListView.h"
#include "Game/Leaderboards/View/LeaderboardUserView.h"
#include "Game/Leaderboards/View/LeaderboardView.h"

namespace Game::Leaderboards {

namespace {

using Core::UI::TemplateShapes::Hex;
using Core::UI::TemplateShapes::Place;
using Core::UI::TemplateShapes::Shape;
using Engine::Scene::Color;
using Engine::Scene::GameObject;

// Shared by the list rows, the floating row and the registered view, so the floating row covers
// its placeholder from side to side.
constexpr float RowWidth = 880.f;

std::shared_ptr<Engine::UI::Text> Label(const std::shared_ptr<GameObject>& parent, const std::string& name,
                                        Engine::Scene::Vec2 anchor, Engine::Scene::Vec2 position,
                                        Engine::Scene::Vec2 size, int fontSize, Color color,
                                        Engine::UI::TextAnchor alignment) {
    auto object = Place(name, parent, anchor, position, size);
    auto text = object->AddComponent<Engine::UI::Text>();
    text->SetFontSize(fontSize);
    text->SetFontStyle(Engine::Render::FontStyle::Bold);
    text->SetAlignment(alignment);
    text->SetWrap(false);
    // With wrapping off, a long text shrinks instead of breaking: a label of size 44 may go down
    // to 22.
    text->SetAutoSize(true, fontSize / 2, fontSize);
    text->SetColor(color);
    // Labels let taps through to the graphic below that carries the button.
    text->SetRaycastTarget(false);
    return text;
}

// The row's look inside `content`: place, avatar in its frame, nickname, score and the
// reward badge; the player's row in the player's yellow.
// A tap anywhere on the row asks it for its reward's tooltip.
void Tappable(const std::shared_ptr<Engine::UI::Image>& face,
              const std::shared_ptr<LeaderboardUserViewBase>& view) {
    auto button = face->GetGameObject()->AddComponent<Engine::UI::Button>();
    button->SetTargetGraphic(face);
    button->SetTransition(Engine::UI::SelectableTransition::None);
    // The button sits in the row's own tree, so a strong reference in its listener would make the
    // row keep itself alive.
    std::weak_ptr<LeaderboardUserViewBase> weak = view;
    button->OnClick().AddListener([weak] {
        if (auto row = weak.lock(); row && Engine::Scene::IsAlive(row)) row->OnClick();
    });
}

// Fills `tapped` with the graphic that takes the row's taps, so it has to run before Tappable. The
// returned parts are the pieces the row's view updates later.
LeaderboardUserViewBase::Parts RowParts(const std::shared_ptr<GameObject>& content, bool player,
                                        std::shared_ptr<Engine::UI::Image>& tapped) {
    LeaderboardUserViewBase::Parts parts;
    // Everything the row shows lies on its face, so a row cut by the list's edge keeps its
    // texts on the face rather than on the list behind it.
    std::shared_ptr<GameObject> face;
    if (player) {
        auto rim = Place("Rim", content, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
        rim->AddComponent<Core::UI::Layered>();
        // The rim, not the face, takes the player's taps, because it spans the whole content and
        // the face is inset.
        tapped = Shape(rim, Hex("#E0A800"), 36.f, true);
        // 12 narrower and 18 lower than the rim and raised by 3, so the rim shows 6 at the sides,
        // 6 at the top and 12 at the bottom, like a thicker lower edge.
        face = Place("Face", content, {0.f, 0.f}, {1.f, 1.f}, {0.f, 3.f}, {-12.f, -18.f});
        face->AddComponent<Core::UI::Layered>();
        Shape(face, Hex("#FFD23F"), 32.f);
    } else {
        face = Place("Face", content, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
        face->AddComponent<Core::UI::Layered>();
        tapped = Shape(face, Hex("#FFFFFFF5"), 36.f, true);
    }
    const Color ink = Hex("#2A2A40");
    // Positions are centres measured from the face's left edge: the disc covers 20 to 120, the
    // avatar's back 137 to 253, and the nickname starts at 280. Moving one means checking its
    // neighbours.
    auto disc = Place("PlaceDisc", face, {0.f, 0.5f}, {70.f, 0.f}, {100.f, 100.f});
    // A corner radius of half the size makes the square a circle; the avatar's back, the badge and
    // the coin follow the same rule, so size and radius change together.
    Shape(disc, Hex(player ? "#E0A800" : "#5A4FCF"), 50.f);
    parts.place = Label(disc, "Place", {0.5f, 0.5f}, {0.f, 0.f}, {90.f, 70.f}, 44, Color::White(),
                        Engine::UI::TextAnchor::MiddleCenter);
    auto back = Place("AvatarBack", face, {0.f, 0.5f}, {195.f, 0.f}, {116.f, 116.f});
    Shape(back, Hex("#E9ECF5"), 58.f);
    // Clear until a picture arrives, so a missing one shows the round back, not a square.
    auto frameObject = Place("Frame", back, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    frameObject->AddComponent<Core::UI::Layered>();  // rings the avatar
    parts.frame = frameObject->AddComponent<Engine::UI::Image>();
    parts.frame->SetColor(Color::Clear());
    parts.frame->SetRaycastTarget(false);
    // 20 smaller than its back each way, 96 against 116, which leaves a ring of 10 around the
    // picture.
    auto avatarObject = Place("Avatar", back, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {-20.f, -20.f});
    // Created after the frame but moved to be the first child, so that the frame is drawn over it.
    avatarObject->SetSiblingIndex(0);
    parts.avatar = avatarObject->AddComponent<Engine::UI::Image>();
    parts.avatar->SetColor(Color::Clear());
    parts.avatar->SetRaycastTarget(false);
    parts.nickname = Label(face, "Nickname", {0.f, 0.5f}, {440.f, 0.f}, {320.f, 70.f}, 44, ink,
                           Engine::UI::TextAnchor::MiddleLeft);
    // Anchored to the right edge, like the badge: the score ends 110 from the edge and the badge
    // begins at 96, so the texts do not run into it.
    parts.score = Label(face, "Score", {1.f, 0.5f}, {-200.f, 0.f}, {180.f, 70.f}, 44, ink,
                        Engine::UI::TextAnchor::MiddleRight);
    auto badge = Place("RewardBadge", face, {1.f, 0.5f}, {-60.f, 0.f}, {72.f, 72.f});
    Shape(badge, Hex("#E0A800"), 36.f);
    auto coin = Place("Coin", badge, {0.5f, 0.5f}, {0.f, 2.f}, {60.f, 60.f});
    Shape(coin, Hex("#FFC83D"), 30.f);
    // The coin is a child of the badge, so switching this one object shows or hides both.
    parts.badge = badge;
    return parts;
}

std::shared_ptr<GameObject> BuildRow() {
    auto root = Place("LeaderboardRow", nullptr, {0.5f, 0.5f}, {0.f, 0.f},
                      {RowWidth, LeaderboardViewTemplates::RowHeight - 12.f});
    auto layout = root->AddComponent<Engine::UI::LayoutElement>();
    // The list's column takes the row's height from here. The content is 12 lower than the row,
    // and that difference is the visible gap between neighbours.
    layout->SetPreferredHeight(LeaderboardViewTemplates::RowHeight);
    auto content = Place("Content", root, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, -12.f});
    std::shared_ptr<Engine::UI::Image> face;
    auto view = root->AddComponent<LeaderboardUserView>();
    view->SetParts(RowParts(content, false, face));
    Tappable(face, view);
    return root;
}

// Same size and inset as the floating row in Build, so that one can lie exactly over the other.
std::shared_ptr<GameObject> BuildPlayerRow() {
    auto root = Place("LeaderboardPlayerRow", nullptr, {0.5f, 0.5f}, {0.f, 0.f},
                      {RowWidth, LeaderboardViewTemplates::RowHeight});
    auto layout = root->AddComponent<Engine::UI::LayoutElement>();
    layout->SetPreferredHeight(LeaderboardViewTemplates::RowHeight);
    auto content = Place("Content", root, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, -12.f});
    std::shared_ptr<Engine::UI::Image> face;
    auto view = root->AddComponent<LeaderboardMockView>();
    view->SetParts(RowParts(content, true, face));
    Tappable(face, view);
    // Content and layout are handed over separately: the content can be hidden while the root,
    // with its layout element, still holds the space in the column. The height is the one the
    // placeholder opens to.
    view->SetMockParts(layout, content, LeaderboardViewTemplates::RowHeight);
    return root;
}

}  // namespace

std::shared_ptr<GameObject> LeaderboardViewTemplates::Build(const std::shared_ptr<GameObject>& parent,
                                                            Engine::Scene::Vec2 size) {
    auto root = Place("LeaderboardView", parent, {0.5f, 0.5f}, {0.f, 0.f}, size);
    auto viewport = Place("Viewport", root, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    Shape(viewport, Hex("#F3F4FA"), 28.f);
    // Clips the rows and the floating row, both of which are inside the viewport.
    viewport->AddComponent<Engine::UI::Mask>();
    // Hung from the viewport's top edge with its pivot there, so that it grows downwards as the
    // fitter adds height.
    auto content = Place("Content", viewport, {0.f, 1.f}, {1.f, 1.f}, {0.5f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    auto column = content->AddComponent<Engine::UI::VerticalLayoutGroup>();
    // The column sets heights from each row's layout element, which lets a placeholder open and
    // close by changing its preferred height. Widths stay as built, and a short list is not
    // stretched to fill the space.
    column->SetChildControlHeight(true);
    column->SetChildControlWidth(false);
    column->SetChildForceExpandHeight(false);
    column->SetChildForceExpandWidth(false);
    column->SetAlignment(Engine::UI::ChildAlignment::UpperCenter);
    column->SetPadding({0, 0, 12, 12});
    auto fitter = content->AddComponent<Engine::UI::ContentSizeFitter>();
    // Makes the content as tall as its rows together, which gives the scroll view its range.
    fitter->SetVerticalFit(Engine::UI::FitMode::PreferredSize);
    auto list = content->AddComponent<LeaderboardListView>();
    list->SetTemplates(Core::Common::TemplateReference(RowAddress),
                       Core::Common::TemplateReference(PlayerRowAddress));

    auto scroll = root->AddComponent<Engine::UI::ScrollRect>();
    scroll->SetViewport(viewport->GetRectTransform());
    scroll->SetContent(content->GetRectTransform());
    scroll->SetHorizontal(false);
    scroll->SetVertical(true);

    // Over the list, inside the viewport: it stays visible at the edge while its place
    // scrolls out.
    auto floating = Place("PlayerRow", viewport, {0.5f, 0.5f}, {0.f, 0.f}, {RowWidth, RowHeight});
    auto floatingContent = Place("Content", floating, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, -12.f});
    std::shared_ptr<Engine::UI::Image> face;
    auto row = floating->AddComponent<LeaderboardUserView>();
    row->SetParts(RowParts(floatingContent, true, face));
    Tappable(face, row);
    // Off until the animation has put it over a placeholder; before that it would cover the middle
    // of the list.
    floating->SetActive(false);

    auto view = root->AddComponent<LeaderboardView>();
    // The view keeps these parts weakly; the tree under the root is what holds them once this
    // function returns.
    view->SetParts({scroll, list, row, Core::Interface::Audio::AudioReference(PlaceChangeSound)});
    return root;
}

void LeaderboardViewTemplates::Register() {
    auto& registry = Engine::Scene::TemplateRegistry::Instance();
    registry.Register(RowAddress, &BuildRow);
    registry.Register(PlayerRowAddress, &BuildPlayerRow);
    // Wrapped in a lambda because Build takes a parent and a size. The default width equals the
    // row width, so rows fill the view from edge to edge.
    registry.Register(ViewAddress, [] { return Build(nullptr, {RowWidth, 1200.f}); });
}

}  // namespace Game::Leaderboards
