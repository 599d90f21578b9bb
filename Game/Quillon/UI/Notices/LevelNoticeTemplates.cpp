/*
 * Builds the level's notices as object trees and registers their builders. A builder starts from
 * Root, adds a localized label on a shape, animates that shape and gives the label's module and
 * the animation to the component on the root. The countdown makes its own disc, while the other
 * three share TextBand.
 */
#include "Game/Quillon/UI/Notices/LevelNoticeTemplates.h"

#include <memory>
#include <string>

#include "Core/Common/Scene/AnimatorAsyncProxy.h"
#include "Core/Localization/LocalizationModule.h"
#include "Core/UI/Base/Layered.h"
#include "Core/UI/Base/TemplateShapes.h"
#include "Core/UI/Windows/TemplateParts.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Text.h"
#include "Game/Quillon/UI/Notices/CoreTextNotice.h"
#include "Game/Quillon/UI/Notices/CountdownNotice.h"
#include "Game/Quillon/UI/Notices/EncouragingMessageView.h"
#include "Game/Quillon/UI/Notices/HardLevelNotice.h"
#include "Game/Quillon/View/Effects/LevelViewAnimators.h"

namespace Game::Quillon {

namespace {

namespace TemplateParts = Core::UI::TemplateParts;
using Core::UI::TemplateShapes::Hex;
using Core::UI::TemplateShapes::Place;
using Core::UI::TemplateShapes::Shape;
using Engine::Scene::GameObject;
using Engine::Scene::Vec2;

// A notice over the whole screen that lets every tap through.
std::shared_ptr<GameObject> Root(const std::string& name) {
    auto root = Place(name, nullptr, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    // The group's settings hold for the whole tree below it, so the shapes and labels added later
    // need none of their own.
    auto group = root->AddComponent<Engine::UI::CanvasGroup>();
    group->SetInteractable(false);
    group->SetBlocksRaycasts(false);
    return root;
}

// A rounded band of `colour` at `anchor` with one line of bold white outlined text.
struct Band {
    // Callers need both parts: the object to animate it, the module to set or pass on the text.
    std::shared_ptr<GameObject> object;
    std::shared_ptr<Core::Localization::LocalizationModule> text;
};
Band TextBand(const std::shared_ptr<GameObject>& root, Vec2 anchor, Vec2 size, const char* colour,
              int fontSize) {
    auto band = Place("Band", root, anchor, {0.f, 0.f}, size);
    // On stretched anchors the size is added to the parent's. A band 150 high gets a shadow of
    // 174, and its radius 75 + 12 = 87 is again half the height, so the shadow follows the round
    // ends of the face.
    auto shadow = Place("Shadow", band, {0.f, 0.f}, {1.f, 1.f}, {0.f, -8.f}, {24.f, 24.f});
    Shape(shadow, Hex("#00000040"), size.y * 0.5f + 12.f);
    auto face = Place("Face", band, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    Shape(face, Hex(colour), size.y * 0.5f);
    // The band's shadow and face lie under its text.
    shadow->AddComponent<Core::UI::Layered>();
    face->AddComponent<Core::UI::Layered>();
    // A negative size insets the label: on a band of 900 by 150 the text has 836 by 126, clear of
    // the rounded ends.
    auto textObject = Place("Text", band, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {-64.f, -24.f});
    auto text = TemplateParts::Text(textObject, fontSize, Engine::Render::FontStyle::Bold,
                                    Engine::Scene::Color::White());
    text->SetOutline(Hex("#1E1F4A"), 4.f);
    // On the band, not beside its label: a module that holds a label of its own object would
    // keep that object alive.
    auto locale = band->AddComponent<Core::Localization::LocalizationModule>();
    // No key is set here: the hard-level notice sets a fixed one, and the other two hand the
    // module to their component.
    locale->SetTarget(text);
    return {band, locale};
}

// Puts the animator and then its proxy on the same object, the part that moves, and not on the
// root. The proxy is what a notice uses to set a trigger and wait for the event that ends it.
std::shared_ptr<Core::Common::AnimatorAsyncProxy> Animate(
    const std::shared_ptr<GameObject>& object,
    const std::shared_ptr<const Engine::Animation::AnimatorController>& controller) {
    object->AddComponent<Engine::Animation::Animator>(controller);
    return object->AddComponent<Core::Common::AnimatorAsyncProxy>();
}

// A big number on a dark disc in the middle of the board; the start text on a wider pill.
std::shared_ptr<GameObject> BuildCountdown() {
    auto root = Root("CountdownNotice");
    auto disc = Place("Disc", root, {0.5f, 0.55f}, {0.f, 0.f}, {520.f, 300.f});
    // The last two digits are the alpha: CC is 204 of 255, or 80 percent, so the board shows
    // through a little. The radius is half of the height of 300.
    Shape(disc, Hex("#1E1F4ACC"), 150.f);
    auto textObject = Place("Number", disc, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {-48.f, -24.f});
    auto text =
        TemplateParts::Text(textObject, 200, Engine::Render::FontStyle::Bold, Engine::Scene::Color::White());
    text->SetOutline(Hex("#1E1F4A"), 6.f);
    auto locale = disc->AddComponent<Core::Localization::LocalizationModule>();
    locale->SetTarget(text);
    // The step's event comes as its pop starts, so the steps stand 0.2 s apart.
    auto proxy = Animate(disc, LevelViewAnimators::Show("add", "AddFinished", 0.3f, 1.25f, true));
    // The component sits on the root and gets its parts from the disc below, so the pop scales the
    // disc and leaves the full-screen root alone.
    root->AddComponent<CountdownNotice>()->SetViews(proxy, locale);
    return root;
}

std::shared_ptr<GameObject> BuildTextNotice() {
    auto root = Root("CoreTextNotice");
    // The anchor's y runs from the bottom, so 0.62 puts the band a little above the middle of the
    // screen.
    auto band = TextBand(root, {0.5f, 0.62f}, {900.f, 150.f}, "#FF4D6D", 56);
    auto proxy = Animate(band.object, LevelViewAnimators::Show("Show", "ShowFinished", 1.8f, 1.08f));
    root->AddComponent<CoreTextNotice>()->SetViews(band.text, proxy);
    return root;
}

std::shared_ptr<GameObject> BuildHardLevelNotice() {
    auto root = Root("HardLevelNotice");
    auto band = TextBand(root, {0.5f, 0.6f}, {900.f, 170.f}, "#FF4D6D", 72);
    // The key is fixed here because HardLevelNoticeModel carries no text.
    band.text->SetKey("core.level.hard");
    // The trigger and the event have to be the very names HardLevelNotice::Run passes to the
    // proxy. Run hides the notice only after that wait, so a renamed event would leave it on the
    // screen.
    auto proxy = Animate(band.object, LevelViewAnimators::Show("Show", "ShowFinished", 1.8f, 1.1f));
    root->AddComponent<HardLevelNotice>()->SetViews(proxy);
    return root;
}

std::shared_ptr<GameObject> BuildEncouragingMessage() {
    auto root = Root("EncouragingMessage");
    auto band = TextBand(root, {0.5f, 0.68f}, {820.f, 150.f}, "#3DC25B", 64);
    // The proxy that Animate returns is not kept, since this view works with the animator itself.
    Animate(band.object, LevelViewAnimators::Show("Show", "", 0.4f, 1.12f));
    auto view = root->AddComponent<EncouragingMessageView>();
    // The lookup finds the animator that Animate has just added, so it must come after that call.
    view->SetViews(band.text, band.object->GetComponent<Engine::Animation::Animator>());
    return root;
}

}  // namespace

// The builders take no arguments, so plain function pointers are enough. The encouraging message
// uses this class's own address constant, the other three that of their model.
void LevelNoticeTemplates::Register() {
    auto& registry = Engine::Scene::TemplateRegistry::Instance();
    registry.Register(CountdownNoticeModel::Address, &BuildCountdown);
    registry.Register(CoreTextNoticeModel::Address, &BuildTextNotice);
    registry.Register(HardLevelNoticeModel::Address, &BuildHardLevelNotice);
    registry.Register(EncouragingMessage, &BuildEncouragingMessage);
}

}  // namespace Game::Quillon
