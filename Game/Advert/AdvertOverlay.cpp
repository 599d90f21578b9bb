/*
 * Builds the advert overlay's object tree in code and drives it from the state of the ad
 * mediation. RegisterTemplate makes Build available under Address, and Place instantiates it,
 * binds the mediation and the texts, and keeps the object across scene loads. From then on Update
 * calls Refresh each frame, which shows or hides the content, picks the hint, localizes the labels
 * and moves the bar. The close button only tells the mediation to end the ad; the view follows on
 * the next Refresh.
 */
#include "Game/Advert/AdvertOverlay.h"

#include <string>

#include "Core/Interface/Localization/ILocalizationManager.h"
#include "Core/UI/Base/TemplateShapes.h"
#include "Core/UI/Windows/TemplateParts.h"
#include "Engine/Render/Vertex.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Engine/Sdk/AdMediation.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace Game::Advert {

namespace {

using Core::UI::TemplateShapes::Hex;
using Core::UI::TemplateShapes::Place;
using Core::UI::TemplateShapes::Shape;
using Engine::Scene::Color;
using Engine::Scene::GameObject;
using Engine::Scene::Vec2;

// The text starts out as its own key and shows it until Localize replaces it, so without a
// localization manager the keys stay visible. The position is an offset from the parent's centre.
std::shared_ptr<Engine::UI::Text> Label(const std::shared_ptr<GameObject>& parent, const std::string& key,
                                        Vec2 position, Vec2 size, int fontSize,
                                        Engine::Render::FontStyle style, Color color) {
    auto object = Place("Label", parent, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    auto text = Core::UI::TemplateParts::Text(object, fontSize, style, color);
    text->SetText(key);
    return text;
}

// The overlay at the reference resolution 1080x1920: the veil, the panel with its title
// band, the hint, the progress bar and the close button.
std::shared_ptr<GameObject> Build() {
    // The component is added before the parts exist, because the labels, hints and parts are
    // handed to it as they are built.
    auto root = GameObject::CreateUI("AdvertOverlay");
    auto canvas = root->AddComponent<Engine::UI::Canvas>();
    canvas->SetSortingOrder(AdvertOverlay::SortingOrder);
    auto scaler = root->AddComponent<Engine::UI::CanvasScaler>();
    scaler->SetReferenceResolution({1080.f, 1920.f});
    scaler->SetMatchWidthOrHeight(0.f);
    auto overlay = root->AddComponent<AdvertOverlay>();

    // Refresh switches this child on and off, not the root: the root carries the component, whose
    // Update must keep running to notice the next ad. Anchors from 0 to 1 with no extra size
    // stretch it over the whole canvas.
    auto content = Place("Content", root, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    // The veil takes every touch, so the game under a playing ad is not touched.
    Shape(content, Hex("#10113A"), 0.f, true);
    auto panel = Place("Panel", content, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, {900.f, 760.f});
    Shape(panel, Color{1.f, 1.f, 1.f, 0.96f}, 36.f);
    auto band = Core::UI::TemplateParts::TitleBand(panel, "TitleBand", 160.f);
    overlay->AddLabel("advert.title", Label(band, "advert.title", {0.f, 0.f}, {800.f, 120.f}, 72,
                                            Engine::Render::FontStyle::Bold, Color::White()));
    // Both hints take the same place in the panel; Refresh activates one and deactivates the other
    // when an ad starts.
    auto rewardedHint = Label(panel, "advert.reward_hint", {0.f, 90.f}, {800.f, 120.f}, 44,
                              Engine::Render::FontStyle::Regular, Hex("#2A2A40"));
    overlay->AddLabel("advert.reward_hint", rewardedHint);
    auto interstitialHint = Label(panel, "advert.interstitial_hint", {0.f, 90.f}, {800.f, 120.f}, 44,
                                  Engine::Render::FontStyle::Regular, Hex("#2A2A40"));
    overlay->AddLabel("advert.interstitial_hint", interstitialHint);
    overlay->SetHints(rewardedHint->GetGameObject(), interstitialHint->GetGameObject());

    auto track = Place("Track", panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, -50.f}, {760.f, 48.f});
    Shape(track, Hex("#C9CEE0"), 24.f);
    // Both anchors start at the track's left edge, so the bar has no width. Refresh moves the
    // right anchor to the ad's progress: 0.25 makes the bar 190 wide in the track of 760.
    auto fill = Place("Fill", track, {0.f, 0.f}, {0.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    fill->GetRectTransform()->SetPivot({0.f, 0.5f});
    Shape(fill, Hex("#3DC25B"), 24.f);

    auto closeObject = Place("Close", panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, -250.f}, {420.f, 128.f});
    auto close = Core::UI::TemplateParts::AddEdgedButton(closeObject, "#3D8BFF", "#2E6BC4").button;
    overlay->AddLabel("advert.close", Label(closeObject, "advert.close", {0.f, 0.f}, {380.f, 100.f}, 56,
                                            Engine::Render::FontStyle::Bold, Color::White()));

    // Hands over the content itself, as the whole visible tree hangs below it.
    overlay->SetParts(content, fill->GetRectTransform(), close);
    return root;
}

}  // namespace

// Must run before Place, which looks the template up by the same Address.
void AdvertOverlay::RegisterTemplate() {
    Engine::Scene::TemplateRegistry::Instance().Register(Address, Build);
}

void AdvertOverlay::UnregisterTemplate() {
    Engine::Scene::TemplateRegistry::Instance().Unregister(Address);
}

std::shared_ptr<AdvertOverlay> AdvertOverlay::Place(
    std::shared_ptr<Engine::Sdk::AdMediation> mediation,
    const std::shared_ptr<Core::Interface::Localization::ILocalizationManager>& texts) {
    auto root = Engine::Scene::TemplateRegistry::Instance().Instantiate(Address);
    // Callers must be ready for null: it is returned when the template cannot be instantiated or
    // its root has no AdvertOverlay.
    if (!root) return nullptr;
    auto overlay = root->GetComponent<AdvertOverlay>();
    if (!overlay) return nullptr;
    // Texts and mediation are set before Refresh, which reads both. That first Refresh hides the
    // newly built content when no ad is playing, so the veil does not wait for the first Update to
    // go.
    overlay->_texts = texts;
    overlay->SetMediation(std::move(mediation));
    overlay->Refresh();
    Engine::Scene::DontDestroyOnLoad(root);
    return overlay;
}

// The close button must not be null, as it is dereferenced here. Each call adds another click
// handler, so a button is meant to be passed once.
void AdvertOverlay::SetParts(std::shared_ptr<GameObject> content,
                             std::shared_ptr<Engine::Scene::RectTransform> fill,
                             std::shared_ptr<Engine::UI::Button> close) {
    _content = std::move(content);
    _fill = std::move(fill);
    _close = std::move(close);
    // The handler holds the overlay weakly: the button lives inside the overlay's own tree.
    std::weak_ptr<AdvertOverlay> weak = SharedFromThis<AdvertOverlay>();
    _close->OnClick().Add([weak] {
        auto self = weak.lock();
        // Does not hide anything itself: the content goes when Refresh finds that the mediation no
        // longer shows an ad.
        if (self && self->_mediation) self->_mediation->CloseAd();
    });
}

void AdvertOverlay::SetHints(std::shared_ptr<GameObject> rewarded, std::shared_ptr<GameObject> interstitial) {
    _rewardedHint = std::move(rewarded);
    _interstitialHint = std::move(interstitial);
}

// Asks the mediation and the content, as they can differ for part of a frame. Just after an ad
// starts the content is still hidden, and just after it ends the content is still active; both
// cases give null.
std::shared_ptr<Engine::UI::Text> AdvertOverlay::ShownHint() const {
    if (!Showing() || !_content || !_content->ActiveSelf()) return nullptr;
    for (const auto& hint : {_rewardedHint, _interstitialHint})
        if (hint && hint->ActiveSelf()) return hint->GetComponent<Engine::UI::Text>();
    return nullptr;
}

bool AdvertOverlay::Showing() const {
    return _mediation && _mediation->IsShowing();
}

void AdvertOverlay::Update() {
    Refresh();
}

// Hint and texts are set only when the visibility changes to shown, while the bar moves on every
// call during an ad. Without content, before SetParts, nothing happens.
void AdvertOverlay::Refresh() {
    if (!_content) return;
    const bool showing = Showing();
    if (_content->ActiveSelf() != showing) {
        _content->SetActive(showing);
        if (showing) {
            // Only a rewarded ad pays at its end; the others just stand between two screens.
            const auto ad = _mediation->ShowingAd();
            // An ad without a description counts as not rewarded, so no reward is promised for it.
            const bool rewarded = ad && ad->format == Engine::Sdk::AdFormat::Rewarded;
            if (_rewardedHint) _rewardedHint->SetActive(rewarded);
            if (_interstitialHint) _interstitialHint->SetActive(!rewarded);
            Localize();
        }
    }
    // The mediation needs no check here, as Showing is true only when there is one.
    if (showing && _fill) _fill->SetAnchorMax({static_cast<float>(_mediation->ShowProgress()), 1.f});
}

// The text must not be null, since Localize dereferences every entry. Labels are shown in the
// language of the latest Localize, so one added during an ad keeps its key until the next ad
// starts.
void AdvertOverlay::AddLabel(std::string key, std::shared_ptr<Engine::UI::Text> text) {
    _labels.emplace_back(std::move(key), std::move(text));
}

// Read when an ad starts, so that a language chosen meanwhile shows.
void AdvertOverlay::Localize() {
    auto texts = _texts.lock();
    // Without a manager, or once it is gone, the labels keep the text they have.
    if (!texts) return;
    for (const auto& [key, text] : _labels) text->SetText(texts->Localize(key, {}));
}

}  // namespace Game::Advert
