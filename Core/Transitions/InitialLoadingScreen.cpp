/*
 * Follows the progress of the required set-ups and turns it into an animated bar and percentage.
 * Each Update reads the target, restarts the fill when it has moved, and advances the shown value
 * by the frame time. HideInitiation waits on that same shown value, so hiding depends on Update
 * still running. The view registers on injection and unregisters in HideCompletion. The hint is
 * filled separately, by the set-up success event.
 */
#include "Core/Transitions/InitialLoadingScreen.h"

#include "Engine/Scene/GameObject.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "Core/Common/Base/Rounding.h"
#include "Core/Common/Collections/CollectionExtensions.h"
#include "Core/Common/Device/Device.h"
#include "Core/Interface/Localization/ILocalizationManager.h"
#include "Core/Interface/Setup/ISetupManager.h"
#include "Core/Interface/Setup/RequiredSetup.h"
#include "Core/Interface/Setup/SetupEvent.h"
#include "Core/Interface/UI/IUIManager.h"
#include "Core/Transitions/ScreenCanvas.h"
#include "Engine/Container/Injector.h"
#include "Engine/Render/Camera.h"
#include "Engine/Runtime/Time.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Tasks/Awaitables.h"
#include "Engine/UI/Text.h"

namespace Core::Transitions {

using Core::Interface::Setup::RequiredSetup;
using Core::Interface::Setup::SetupEvent;
using Core::Interface::Setup::SetupID;
using Engine::Tasks::CancellationToken;
using Engine::Tasks::Task;

void InitialLoadingScreen::Inject(Engine::Container::Injector& injector) {
    _uiManager = injector.Get<Core::Interface::UI::IUIManager>();
    _setupManager = injector.TryGet<Core::Interface::Setup::ISetupManager>();
    _localizationManager = injector.TryGet<Core::Interface::Localization::ILocalizationManager>();
    _cameraUI = injector.TryGet<Engine::Render::Camera>("CameraUI");
    // A pooled screen wakes before its injection: the camera reaches its canvas here.
    if (auto canvas = Canvas()) ApplyScreenCanvas(*canvas, _cameraUI);
    _uiManager->Register(SharedFromThis<Core::UI::UIComponent<>>());
}

void InitialLoadingScreen::DeclareHandlers(Core::Events::HandlerTable<InitialLoadingScreen>& t) {
    t.On(SetupEvent::SUCCESS, &InitialLoadingScreen::OnSetupSuccess);
}

void InitialLoadingScreen::OnSetupSuccess(const SetupEvent& event) {
    const auto& ids = event.SetupIDs();
    // One event can carry several ids; successes without localisation among them leave the hint
    // untouched.
    if (std::find(ids.begin(), ids.end(), SetupID::Localization) == ids.end()) return;
    auto hint = _views.hintText;
    if (!Engine::Scene::IsAlive(hint)) return;
    if (!_localizationManager) {
        hint->SetText("");
        return;
    }
    const std::string key = Core::Common::CollectionExtensions::Random(_views.hintKeys);
    hint->SetText(_localizationManager->Localize(key, {}));
}

std::string InitialLoadingScreen::PercentText(float value) {
    // Rounds before the cast, which would otherwise drop the fraction: 0.375 gives 37.5 and reads
    // "38%".
    const double percent = Core::Common::RoundHalfToEven(static_cast<double>(value * 100.f));
    return fmt::format("{}%", Core::Common::SaturatingCast<int>(percent));
}

bool InitialLoadingScreen::Approximately(float a, float b) {
    // The tolerance scales with the larger value, about 0.000001 near 1. The tiny floor keeps it
    // above zero when both are 0; otherwise the strict comparison below would call two zeros
    // different and restart the fill on each Update.
    const float tolerance = std::max(0.000001f * std::max(std::abs(a), std::abs(b)),
                                     8.f * std::numeric_limits<float>::denorm_min());
    return std::abs(b - a) < tolerance;
}

void InitialLoadingScreen::OnAwake() {
    if (auto canvas = Canvas()) ApplyScreenCanvas(*canvas, _cameraUI);
    _progress = 0.f;
    _value = 0.f;
}

void InitialLoadingScreen::Start() {
    if (_views.version)
        _views.version->SetText(
            fmt::format("v{} ({})", Core::Common::Device::Version(), Core::Common::Device::VersionCode()));
    if (_views.vendorID) _views.vendorID->SetText("ID: " + Core::Common::Device::UserID());
}

float InitialLoadingScreen::Target() const {
    // Without a set-up manager there is nothing to wait for: the bar fills.
    return _setupManager ? _setupManager->Progress(RequiredSetup::ID_LIST()) : 1.f;
}

void InitialLoadingScreen::Update() {
    const float target = Target();
    // Compares with the last target taken, not with the value shown, so a running fill is not
    // restarted while the target stands still. Smaller moves leave _progress as it is and
    // therefore add up until they pass the tolerance.
    if (!Approximately(target, _progress)) {
        _progress = target;
        _animating = true;
        // Starts from the value on screen, so a new target in mid-fill does not make the bar jump.
        // With 0.3 shown and a new target of 0.9, the bar stands at 0.6 after 0.25 s.
        _start = _value;
        _end = target;
        _elapsed = 0.f;
    }
    if (_animating) StepFill();
}

void InitialLoadingScreen::StepFill() {
    // The end is tested before the step, so the frame that passes the duration still draws the
    // final value and the animation stops on the next Update.
    if (_elapsed >= FillDuration) {
        _animating = false;
        return;
    }
    _elapsed += Engine::Runtime::Time::DeltaTime();
    // The clamp prevents overshoot: 0.48 s elapsed plus a 0.05 s frame gives a ratio of 1.06,
    // taken as 1.
    _value = _start + (_end - _start) * std::clamp(_elapsed / FillDuration, 0.f, 1.f);
    Apply();
}

void InitialLoadingScreen::Apply() {
    if (auto fill = _views.fill) {
        // The parent's width is the full length of the bar, read each time so that a resized
        // layout is followed: 0.25 of 400 gives 100. Without a parent the fill gets width 0.
        auto parent = fill->GetGameObject()->Parent();
        auto bar = parent ? parent->GetRectTransform() : nullptr;
        const float width = bar ? bar->Width() : 0.f;
        fill->SetSizeWithCurrentAnchors(Engine::Scene::RectAxis::Horizontal,
                                        std::clamp(_value, 0.f, 1.f) * width);
    }
    if (_views.text) _views.text->SetText(PercentText(_value));
}

Task<> InitialLoadingScreen::HideInitiation(CancellationToken token) {
    auto self = SharedFromThis<InitialLoadingScreen>();
    // Only a screen that updates can fill its bar; a destroyed or hidden one ends the wait.
    while (self->_value < 1.f && Engine::Scene::IsAlive(self->GetGameObject()) &&
           self->GetGameObject()->ActiveInHierarchy())
        co_await Engine::Tasks::EndOfFrame(token);
}

Task<> InitialLoadingScreen::HideCompletion(CancellationToken) {
    if (_uiManager) _uiManager->Unregister(SharedFromThis<Core::UI::UIComponent<>>());
    return Engine::Tasks::CompletedTask();
}

}  // namespace Core::Transitions
