#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Core/Events/HandlesEvents.h"
#include "Core/Interface/UI/ISingleInstance.h"
#include "Core/UI/Base/UIComponent.h"

namespace Core::Interface::Localization {
class ILocalizationManager;
}
namespace Core::Interface::Setup {
class ISetupManager;
class SetupEvent;
}  // namespace Core::Interface::Setup
namespace Engine::Render {
class Camera;
}
namespace Engine::Scene {
class RectTransform;
}
namespace Engine::UI {
class Text;
}

namespace Core::Interface::UI {
class IUIManager;
}

namespace Core::Transitions {

// The start-up screen: the progress of the required set-ups as a bar and a percentage, the
// version and the user id, and a hint picked once localisation is ready. Every change of
// the progress animates the bar over 0.5 s from the value shown; the screen hides only
// once its bar has been drawn full.
class InitialLoadingScreen final : public Core::UI::UIComponent<>,
                                   public Core::Interface::UI::ISingleInstance,
                                   public Core::Events::HandlesEvents<InitialLoadingScreen> {
public:
    static constexpr float FillDuration = 0.5f;

    // Registers with the UI manager.
    void Inject(Engine::Container::Injector& injector) override;
    static void DeclareHandlers(Core::Events::HandlerTable<InitialLoadingScreen>& t);
    void OnSetupSuccess(const Core::Interface::Setup::SetupEvent& event);

    // The views the template wires; the hint may be missing.
    struct Views {
        std::shared_ptr<Engine::UI::Text> version;
        std::shared_ptr<Engine::UI::Text> vendorID;
        std::shared_ptr<Engine::Scene::RectTransform> fill;
        std::shared_ptr<Engine::UI::Text> text;
        std::shared_ptr<Engine::UI::Text> hintText;
        std::vector<std::string> hintKeys;
    };
    void SetViews(Views views) { _views = std::move(views); }
    const Views& GetViews() const { return _views; }

    // The last target taken and the value shown now.
    float Progress() const { return _progress; }
    float Value() const { return _value; }
    bool IsAnimating() const { return _animating; }

    // "50%" for 0.5; a half goes to the even neighbour (0.125 reads "12%").
    static std::string PercentText(float value);
    // The two progress values differ by less than the float tolerance.
    static bool Approximately(float a, float b);

protected:
    void OnAwake() override;
    void Start() override;
    void Update() override;
    Engine::Tasks::Task<> HideInitiation(Engine::Tasks::CancellationToken token) override;
    Engine::Tasks::Task<> HideCompletion(Engine::Tasks::CancellationToken token) override;

private:
    float Target() const;
    void StepFill();
    void Apply();

    std::shared_ptr<Core::Interface::UI::IUIManager> _uiManager;
    std::shared_ptr<Core::Interface::Setup::ISetupManager> _setupManager;
    std::shared_ptr<Core::Interface::Localization::ILocalizationManager> _localizationManager;
    std::shared_ptr<Engine::Render::Camera> _cameraUI;
    Views _views;
    float _progress = 0.f;
    float _value = 0.f;
    // The fill animation.
    bool _animating = false;
    float _start = 0.f;
    float _end = 0.f;
    float _elapsed = 0.f;
};

}  // namespace Core::Transitions
