#include "Game/Tutorial/UI/TutorialUITemplates.h"

#include <memory>
#include <string>
#include <vector>

#include "Core/Localization/LocalizationModule.h"
#include "Core/UI/Base/Layered.h"
#include "Core/UI/Base/TemplateShapes.h"
#include "Core/UI/Base/UIContainer.h"
#include "Core/UI/Layout/LayoutElementConstraint.h"
#include "Core/UI/StateViews/StateViewActivity.h"
#include "Core/UI/StateViews/StateViewContainer.h"
#include "Core/UI/StateViews/StateViewRectTransform.h"
#include "Core/UI/Windows/TemplateParts.h"
#include "Core/UI/Windows/UIVeil.h"
#include "Engine/Render/Font.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Layout.h"
#include "Engine/UI/Text.h"
#include "Game/Tutorial/UI/TutorialNotice.h"
#include "Game/Tutorial/UI/TutorialNoticeModel.h"
#include "Game/Tutorial/UI/TutorialTextTooltip.h"
#include "Game/Tutorial/UI/TutorialWindow.h"
#include "Game/Tutorial/UI/TutorialWindowModel.h"
#include "Game/Tutorial/UI/TutorialWindowStates.h"

namespace Game::Tutorial::UI {

namespace {

namespace TemplateParts = Core::UI::TemplateParts;
using Core::UI::TemplateShapes::Hex;
using Core::UI::TemplateShapes::Place;
using Core::UI::TemplateShapes::Shape;
using Engine::Scene::Color;
using Engine::Scene::GameObject;
using Engine::Scene::Vec2;

const std::vector<std::string>& StateNames() {
    static const std::vector<std::string> names = {
        TutorialWindowStateName(TutorialWindowStates::SpeakerUpLeft),
        TutorialWindowStateName(TutorialWindowStates::SpeakerDownMiddle),
        TutorialWindowStateName(TutorialWindowStates::SpeakerDownLeft),
        TutorialWindowStateName(TutorialWindowStates::WithoutSpeaker)};
    return names;
}

Core::UI::StateViewRectTransformData At(TutorialWindowStates state, Vec2 position) {
    Core::UI::StateViewRectTransformData data;
    data.SetStates({TutorialWindowStateName(state)});
    data.AnchoredPosition = position;
    return data;
}

// A white rounded panel with a violet rim in the upper part of the screen, one body line of
// dark text inside; it lets every tap through.
std::shared_ptr<GameObject> BuildNotice() {
    auto root = Place("TutorialNotice", nullptr, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    auto notice = root->AddComponent<TutorialNotice>();
    // The slot fixes where the notice rests; the group slides inside it.
    auto slot = Place("Slot", root, {0.5f, 0.72f}, {0.5f, 0.72f}, {0.f, 0.f}, {936.f, 220.f});
    auto groupObject = Place("Group", slot, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, {936.f, 220.f});
    auto group = groupObject->AddComponent<Engine::UI::CanvasGroup>();
    group->SetInteractable(false);
    group->SetBlocksRaycasts(false);

    auto shadow = Place("Shadow", groupObject, {0.f, 0.f}, {1.f, 1.f}, {0.f, -8.f}, {24.f, 24.f});
    Shape(shadow, Hex("#00000040"), 48.f);
    auto rim = Place("Rim", groupObject, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {12.f, 12.f});
    Shape(rim, Hex("#5A4FCF"), 42.f);
    auto panel = Place("Panel", groupObject, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    Shape(panel, Hex("#FFFFFFF5"), 36.f);

    auto textObject = Place("Text", panel, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {-96.f, -48.f});
    auto text = TemplateParts::Text(textObject, 44, Engine::Render::FontStyle::Regular, Hex("#2A2A40"));
    text->SetAutoSize(true, 34, 44);
    // On the panel, not beside the label: a module that holds a label of its own object would
    // keep that object alive for ever.
    auto locale = panel->AddComponent<Core::Localization::LocalizationModule>();
    locale->SetTarget(text);

    notice->SetViews(locale, group);
    notice->SetShowYPosition(-120.f);
    return root;
}

// The speaker: the cleaner's round yellow face with a darker rim, two eyes and a smile.
void BuildSpeaker(const std::shared_ptr<GameObject>& slot) {
    auto speaker = Place("Speaker", slot, {0.5f, 0.5f}, {0.f, 0.f}, {320.f, 320.f});
    Shape(speaker, Hex("#E0A800"), 160.f);
    auto face = Place("Face", speaker, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {-24.f, -24.f});
    Shape(face, Hex("#FFD23F"), 148.f);
    for (float x : {-62.f, 62.f}) {
        auto eye = Place("Eye", face, {0.5f, 0.5f}, {x, 36.f}, {76.f, 76.f});
        Shape(eye, Color::White(), 38.f);
        auto pupil = Place("Pupil", eye, {0.5f, 0.5f}, {6.f, -4.f}, {38.f, 38.f});
        Shape(pupil, Hex("#1E1F4A"), 19.f);
    }
    auto smile = Place("Smile", face, {0.5f, 0.5f}, {0.f, -66.f}, {130.f, 28.f});
    Shape(smile, Hex("#1E1F4A"), 14.f);
}

// The speech bubble: a violet rim around a white face that sizes itself to the text (the
// fitter is on only while the tooltip measures its text).
std::shared_ptr<TutorialTextTooltip> BuildBubble(
    const std::shared_ptr<GameObject>& slot, std::shared_ptr<Core::UI::LayoutElementConstraint>& constraint) {
    auto bubble = Place("Tooltip", slot, {0.5f, 0.5f}, {0.f, 0.f}, {600.f, 200.f});
    Shape(bubble, Hex("#5A4FCF"), 44.f);
    auto group = bubble->AddComponent<Engine::UI::CanvasGroup>();
    group->SetInteractable(false);
    group->SetBlocksRaycasts(false);
    auto layout = bubble->AddComponent<Engine::UI::VerticalLayoutGroup>();
    layout->SetPadding({56.f, 56.f, 44.f, 44.f});
    layout->SetChildControlWidth(true);
    layout->SetChildControlHeight(true);
    // The text fills the box, so that it keeps its lines while it types.
    layout->SetChildForceExpandWidth(true);
    layout->SetChildForceExpandHeight(true);
    auto fitter = bubble->AddComponent<Engine::UI::ContentSizeFitter>();
    fitter->SetHorizontalFit(Engine::UI::FitMode::PreferredSize);
    fitter->SetVerticalFit(Engine::UI::FitMode::PreferredSize);
    fitter->SetEnabled(false);

    auto face = Place("Face", bubble, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {-12.f, -12.f});
    Shape(face, Color::White(), 38.f);
    face->AddComponent<Engine::UI::LayoutElement>()->SetIgnoreLayout(true);
    // The text is drawn on the face.
    face->AddComponent<Core::UI::Layered>();

    auto textObject = Place("Text", bubble, {0.5f, 0.5f}, {0.f, 0.f}, {480.f, 100.f});
    // The object's first layout element, so that layout reads the capped width.
    constraint = textObject->AddComponent<Core::UI::LayoutElementConstraint>();
    auto text = TemplateParts::Text(textObject, 44, Engine::Render::FontStyle::Regular, Hex("#2A2A40"),
                                    Engine::UI::TextAnchor::UpperLeft, false);
    text->SetWrap(true);

    auto tooltip = bubble->AddComponent<TutorialTextTooltip>();
    tooltip->SetViews(text, fitter, group);
    return tooltip;
}

// A dimmed screen with the speaker and the speech bubble in one of four layouts, and a
// "tap to continue" pill at the bottom.
std::shared_ptr<GameObject> BuildWindow() {
    auto root = Place("TutorialWindow", nullptr, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    auto veil = TemplateParts::FadingVeil(root, Hex("#10113A99"));
    auto content = Place("Root", root, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});

    auto speakerSlot = Place("SpeakerSlot", content, {0.5f, 0.5f}, {0.f, 0.f}, {0.f, 0.f});
    BuildSpeaker(speakerSlot);
    auto bubbleSlot = Place("TooltipSlot", content, {0.5f, 0.5f}, {0.f, 0.f}, {0.f, 0.f});
    std::shared_ptr<Core::UI::LayoutElementConstraint> constraint;
    auto tooltip = BuildBubble(bubbleSlot, constraint);

    // The speaker at the top left with the bubble beside it, under the bubble in the middle
    // of the bottom, or at the bottom left with the bubble beside it; or only the bubble.
    using S = TutorialWindowStates;
    auto states = content->AddComponent<Core::UI::StateViewContainer>();
    states->SetStates(StateNames());
    auto speakerAt = speakerSlot->AddComponent<Core::UI::StateViewRectTransform>();
    speakerAt->SetData({At(S::SpeakerUpLeft, {-335.f, 560.f}), At(S::SpeakerDownMiddle, {0.f, -560.f}),
                        At(S::SpeakerDownLeft, {-335.f, -560.f})});
    auto speakerShown = speakerSlot->AddComponent<Core::UI::StateViewActivity>();
    Core::UI::StateViewActivityData shown;
    shown.SetStates({TutorialWindowStateName(S::SpeakerUpLeft), TutorialWindowStateName(S::SpeakerDownMiddle),
                     TutorialWindowStateName(S::SpeakerDownLeft)});
    shown.Active = true;
    speakerShown->SetData({shown});
    auto bubbleAt = bubbleSlot->AddComponent<Core::UI::StateViewRectTransform>();
    bubbleAt->SetData({At(S::SpeakerUpLeft, {160.f, 560.f}), At(S::SpeakerDownMiddle, {0.f, -160.f}),
                       At(S::SpeakerDownLeft, {160.f, -560.f})});
    states->Validate();
    states->SetState(TutorialWindowStateName(S::WithoutSpeaker));

    auto tap = Place("TapToContinue", content, {0.5f, 0.f}, {0.f, 120.f}, {640.f, 104.f});
    Shape(tap, Hex("#1E1F4ACC"), 52.f, true);
    auto tapButton = tap->AddComponent<Engine::UI::Button>();
    tapButton->SetTransition(Engine::UI::SelectableTransition::None);
    auto tapLabel = TemplateParts::Label(tap, "Label", {0.5f, 0.5f}, {0.f, 0.f}, {600.f, 90.f}, 44,
                                         Engine::Render::FontStyle::Bold, Color::White());
    tapLabel->SetKey(TutorialUITemplates::TapToContinueKey);

    root->AddComponent<Core::UI::UIContainer>()->SetParts(content->GetRectTransform(), veil, nullptr,
                                                          nullptr);
    // Last, so that it wakes with its parts in place.
    auto window = root->AddComponent<TutorialWindow>();
    window->SetViews({tooltip, states, constraint, tap});
    // The reference screen is 1080 wide: the bubble's margins and rim stay inside it.
    window->SetMaxTooltipWidthWhenSpeakerInTheMiddle(860);
    window->SetMaxTooltipWidthWhenSpeakerAtTheTop(560);
    window->SetTapCloseSound(Core::Interface::Audio::AudioReference(TutorialUITemplates::TapCloseSound));
    std::weak_ptr<TutorialWindow> weak = window;
    tapButton->OnClick().AddListener([weak] {
        if (auto held = weak.lock(); held && Engine::Scene::IsAlive(held)) held->OnTapToContinue();
    });
    return root;
}

}  // namespace

void TutorialUITemplates::Register() {
    auto& templates = Engine::Scene::TemplateRegistry::Instance();
    templates.Register(TutorialNoticeModel::Address, &BuildNotice);
    templates.Register(TutorialWindowModel::Address, &BuildWindow);
}

}  // namespace Game::Tutorial::UI
