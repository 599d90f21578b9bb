/*
 * Builds widgets as small trees of scene objects. Each builder places a root under the given
 * parent, paints rounded shapes, adds its children, then attaches the behaviour component to the
 * root and hands it the child it works on. EventCard puts one of each widget on a panel and
 * returns the root and the components together, so a screen can drive them without searching the
 * tree.
 */
#include "Core/UI/Lists/ProgressViews.h"

#include "Core/UI/Animation/BurstAnimator.h"
#include "Core/UI/Base/ClickTimeoutButton.h"
#include "Core/UI/Base/TemplateShapes.h"
#include "Core/UI/Base/Timer.h"
#include "Core/UI/Lists/ProgressBar.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace Core::UI {

namespace {

using Engine::Scene::Color;
using Engine::Scene::GameObject;
using Engine::Scene::Vec2;
using TemplateShapes::Hex;
using TemplateShapes::Place;
using TemplateShapes::Shape;

// Anchors and pivot all sit at the middle, so the position is an offset from the parent's centre
// and the size does not depend on the parent's.
std::shared_ptr<GameObject> Centered(const std::string& name, const std::shared_ptr<GameObject>& parent,
                                     Vec2 position, Vec2 size) {
    return Place(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
}

// The anchors span the parent, so the size is a difference from the parent's. The inset is the
// total per axis, not per side: {32, 8} takes 16 off the left and right and 4 off the top and
// bottom.
std::shared_ptr<GameObject> Stretch(const std::string& name, const std::shared_ptr<GameObject>& parent,
                                    Vec2 inset = {}) {
    return Place(name, parent, {0.f, 0.f}, {1.f, 1.f}, {0.5f, 0.5f}, {0.f, 0.f}, {-inset.x, -inset.y});
}

std::shared_ptr<Engine::UI::Text> Label(const std::shared_ptr<GameObject>& object, int size, Color color,
                                        Engine::UI::TextAnchor alignment, std::string text = {}) {
    auto label = object->AddComponent<Engine::UI::Text>();
    label->SetFontSize(size);
    label->SetFontStyle(Engine::Render::FontStyle::Bold);
    label->SetAlignment(alignment);
    label->SetColor(color);
    label->SetWrap(false);
    label->SetRaycastTarget(false);
    label->SetText(std::move(text));
    return label;
}

}  // namespace

std::shared_ptr<Timer> ProgressViews::TimerLabel(const std::shared_ptr<GameObject>& parent, Vec2 position,
                                                 Vec2 size) {
    auto pill = Centered("Timer", parent, position, size);
    // A radius of half the height makes the ends full half circles.
    Shape(pill, Hex("#1E1F4A"), size.y * 0.5f);
    auto textObject = Stretch("Time", pill, {32.f, 8.f});
    auto text = Label(textObject, 44, Color::White(), Engine::UI::TextAnchor::MiddleCenter);
    // On the pill, not beside its label: a component that holds a label of its own object
    // would keep that object alive.
    auto timer = pill->AddComponent<Timer>();
    timer->SetTarget(text);
    return timer;
}

std::shared_ptr<ProgressBar> ProgressViews::Bar(const std::shared_ptr<GameObject>& parent, Vec2 position,
                                                Vec2 size) {
    auto track = Centered("ProgressBar", parent, position, size);
    Shape(track, Hex("#1E1F4A"), size.y * 0.5f);
    // Anchored at the left edge, so the fill's size delta is its size.
    auto fill = Place("Fill", track, {0.f, 0.5f}, {0.f, 0.5f}, {0.f, 0.5f}, {0.f, 0.f}, {0.f, size.y});
    Shape(fill, Hex("#6EE7C8"), size.y * 0.5f);
    // The bar sits on the track, which is the fill's parent: the rectangle it measures the fill
    // against is the track's own.
    auto bar = track->AddComponent<ProgressBar>();
    bar->SetFill(fill->GetRectTransform());
    return bar;
}

std::shared_ptr<BurstAnimator> ProgressViews::CoinCounter(const std::shared_ptr<GameObject>& parent,
                                                          Vec2 position, Vec2 size) {
    auto root = Centered("CoinCounter", parent, position, size);
    Shape(root, Hex("#1E1F4A"), size.y * 0.5f);
    // Leaves 12 above and below the coin, equal to its offset from the left edge. A height of 112
    // gives a coin of 88.
    const float coin = size.y - 24.f;
    auto rim = Place("Coin", root, {0.f, 0.5f}, {0.f, 0.5f}, {0.f, 0.5f}, {12.f, 0.f}, {coin, coin});
    Shape(rim, Hex("#E0A800"), coin * 0.5f);
    // The face is 12 smaller than the rim across, so a ring 6 wide shows around it.
    auto face = Centered("Face", rim, {0.f, 0.f}, {coin - 12.f, coin - 12.f});
    Shape(face, Hex("#FFC83D"), (coin - 12.f) * 0.5f);
    // Centres the number in the space right of the coin with 18 free on both sides. For a size of
    // 420 by 112 the coin ends at 100; the text is 420 - 136 = 284 wide and shifted by 50, so it
    // runs from 118 to 402.
    auto number = Place("Amount", root, {0.f, 0.f}, {1.f, 1.f}, {0.5f, 0.5f}, {(coin + 12.f) * 0.5f, 0.f},
                        {-(coin + 48.f), 0.f});
    auto text = Label(number, 56, Color::White(), Engine::UI::TextAnchor::MiddleCenter, "0");
    auto counter = root->AddComponent<BurstAnimator>();
    counter->SetText(text);
    counter->SetUseNumberGroups(true);
    return counter;
}

std::shared_ptr<ClickTimeoutButton> ProgressViews::PrimaryButton(const std::shared_ptr<GameObject>& parent,
                                                                 const std::string& text, Vec2 position,
                                                                 Vec2 size) {
    auto root = Centered("Button", parent, position, size);
    Shape(root, Hex("#2E9A47"), 28.f, true);
    // The face is 6 shorter than the root and raised by 3, so the tops meet and a strip 6 high of
    // the darker root shows below.
    auto face = Place("Face", root, {0.f, 0.f}, {1.f, 1.f}, {0.5f, 0.5f}, {0.f, 3.f}, {0.f, -6.f});
    auto image = Shape(face, Hex("#3DC25B"), 28.f);
    auto caption = Stretch("Caption", face, {24.f, 0.f});
    Label(caption, 56, Color::White(), Engine::UI::TextAnchor::MiddleCenter, text);
    auto button = root->AddComponent<ClickTimeoutButton>();
    button->SetTargetGraphic(image);
    return button;
}

ProgressViews::Card ProgressViews::EventCard(const std::shared_ptr<GameObject>& parent,
                                             const std::string& title) {
    Card card;
    const Vec2 size{888.f, 820.f};
    card.root = Centered("EventCard", parent, {0.f, 0.f}, size);
    // 24 larger than the card on both axes and 8 lower, so it reaches out 12 at the sides, 20 at
    // the bottom and 4 at the top.
    auto shadow = Place("Shadow", card.root, {0.f, 0.f}, {1.f, 1.f}, {0.5f, 0.5f}, {0.f, -8.f}, {24.f, 24.f});
    Shape(shadow, Hex("#00000040"), 48.f);
    auto panel = Stretch("Panel", card.root);
    Shape(panel, Hex("#FFFFFFF5"), 36.f);
    // Anchored and pivoted at the top edge, so the band hangs down 160 from it at the panel's full
    // width.
    auto band = Place("TitleBand", panel, {0.f, 1.f}, {1.f, 1.f}, {0.5f, 1.f}, {0.f, 0.f}, {0.f, 160.f});
    Shape(band, Hex("#5A4FCF"), 36.f);
    auto titleObject = Stretch("Title", band, {48.f, 0.f});
    auto titleText = Label(titleObject, 72, Color::White(), Engine::UI::TextAnchor::MiddleCenter, title);
    titleText->SetOutline(Hex("#1E1F4A"), 4.f);

    // Offsets are from the panel's centre, whose half height is 410, so the band ends at 250. The
    // timer spans 198 to 102, the bar 52 to -12, the counter -64 to -176 and the button -226 to
    // -354. Changing one height or offset means checking its neighbours' gaps of about 50.
    card.timer = TimerLabel(panel, {0.f, 150.f}, {420.f, 96.f});
    card.bar = Bar(panel, {0.f, 20.f}, {720.f, 64.f});
    card.counter = CoinCounter(panel, {0.f, -120.f}, {420.f, 112.f});
    card.button = PrimaryButton(panel, "Claim", {0.f, -290.f}, {560.f, 128.f});
    return card;
}

}  // namespace Core::UI
