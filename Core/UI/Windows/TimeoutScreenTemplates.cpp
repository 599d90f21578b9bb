/*
 * Builds the object tree of the timeout overlay in code and registers the builder under the
 * model's address. The builder goes from the veil to the panel with its text, dots and abort
 * button, then attaches the components that tie them together. Parts must exist before the
 * container that lists them, and the container before the screen component that reads it on
 * waking.
 */
#include "Core/UI/Windows/TimeoutScreenTemplates.h"

#include <memory>
#include <string>

#include "Core/Localization/LocalizationModule.h"
#include "Core/UI/Animation/TextAnimator.h"
#include "Core/UI/Base/ClickHandler.h"
#include "Core/UI/Base/TemplateShapes.h"
#include "Core/UI/Base/UIContainer.h"
#include "Core/UI/Windows/TemplateParts.h"
#include "Core/UI/Windows/TimeoutScreen.h"
#include "Core/UI/Windows/UIVeil.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace Core::UI {

namespace {

using Engine::Scene::Color;
using Engine::Scene::GameObject;
using Engine::Scene::Vec2;
using TemplateShapes::Hex;
using TemplateShapes::Place;

std::shared_ptr<Engine::UI::Text> Label(const std::shared_ptr<GameObject>& object, int size,
                                        Engine::Render::FontStyle style, Color color, std::string text) {
    auto label = TemplateParts::Text(object, size, style, color, Engine::UI::TextAnchor::MiddleCenter, false);
    label->SetText(std::move(text));
    return label;
}

// A dimmed screen that takes every tap, a white panel in the middle with the await text and
// growing dots, and under it the abort button that appears after the time limit.
std::shared_ptr<GameObject> BuildTimeoutScreen() {
    auto root = Place("TimeoutScreen", nullptr, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    auto veilView = TemplateParts::SolidVeil(root, Hex("#1E1F4AB3"));

    // Anchored to one point, the slot keeps its 840 by 520 size whatever the screen's shape, while
    // the root's anchors run from 0 to 1 and stretch with it.
    auto slot = Place("Slot", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, {840.f, 520.f});
    auto panel = TemplateParts::Panel(slot);

    // The anchors cover the panel's upper half; the negative size is an inset, leaving the area 96
    // narrower and 48 shorter than that half.
    auto await = Place("Await", panel, {0.f, 0.5f}, {1.f, 1.f}, {0.f, 0.f}, {-96.f, -48.f});
    auto awaitText = Label(Place("Text", await, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f}), 44,
                           Engine::Render::FontStyle::Regular, Hex("#2A2A40"), "Please wait");
    auto awaitLocale = await->AddComponent<Core::Localization::LocalizationModule>();
    awaitLocale->SetTarget(awaitText);
    auto dots = Place("Dots", panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 10.f}, {200.f, 80.f});
    Label(dots, 72, Engine::Render::FontStyle::Bold, Hex("#5A4FCF"), "...");
    dots->AddComponent<TextAnimator>();

    auto abort = Place("Abort", panel, {0.5f, 0.f}, {0.5f, 0.f}, {0.f, 112.f}, {480.f, 128.f});
    auto [face, abortButton] = TemplateParts::AddLippedButton(abort, "#3D8BFF", "#2E6BC4");
    auto caption = Label(Place("Caption", face, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {-48.f, 0.f}), 56,
                         Engine::Render::FontStyle::Bold, Color::White(), "Cancel");
    auto abortLocale = abort->AddComponent<Core::Localization::LocalizationModule>();
    abortLocale->SetTarget(caption);

    // The window's parts: the veil's and the abort button's taps reach the screen's handlers.
    auto close = abort->AddComponent<ClickHandler>();
    close->Bind(abortButton);
    // The slot, not the full-screen root, is given as the root part, and the null stands in the
    // animator's place: this window has a veil and a close control but no animator.
    root->AddComponent<UIContainer>()->SetParts(slot->GetRectTransform(), veilView, nullptr, close);
    // After its parts, which it wires when it wakes.
    auto screen = root->AddComponent<TimeoutScreen>();
    screen->SetLabels(awaitLocale, abortLocale);
    // Hidden last, once its button, caption and handler are wired, so the panel first appears with
    // the text and dots alone.
    abort->SetActive(false);
    return root;
}

}  // namespace

void TimeoutScreenTemplates::Register() {
    // Hands over the function's address; no object is built here.
    Engine::Scene::TemplateRegistry::Instance().Register(TimeoutScreenModel::Address, &BuildTimeoutScreen);
}

}  // namespace Core::UI
