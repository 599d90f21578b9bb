#pragma once

#include <memory>
#include <vector>

#include "Core/UI/Base/UIBase.h"
#include "Engine/Tasks/CancellationTokenSource.h"
#include "Engine/Tasks/Task.h"

namespace Engine::Animation {
class Animator;
}
namespace Engine::Scene {
class RectTransform;
}

namespace Core::UI {

class AbstractSwitchButton;
class StateViewContainer;

// A row of tabs of which exactly one is active. Switch asks every other tab to hide and the
// target to show, marks the target active, writes its index to the container's state ("-1"
// when it is not listed), moves the highlight under it and takes its sorting layer: at
// once for a tab, once every hide has ended for the default. A target that refuses to show
// gives way to the default. The highlight follows its target over HighlightTransition
// seconds of scaled time, firing "Start" and "Stop" on its animator. Main thread only.
class SwitchMenu : public UIBase {
public:
    static const int START;
    static const int STOP;

    // Buttons and parts live in the menu's tree: held weakly.
    void SetButtons(const std::vector<std::shared_ptr<AbstractSwitchButton>>& buttons,
                    const std::shared_ptr<AbstractSwitchButton>& defaultButton);
    void SetViews(const std::shared_ptr<StateViewContainer>& container,
                  const std::shared_ptr<Engine::Scene::RectTransform>& highlight,
                  const std::shared_ptr<Engine::Animation::Animator>& highlightAnimator);
    float HighlightTransition() const { return _highlightTransition; }
    void SetHighlightTransition(float seconds) { _highlightTransition = seconds; }

    Engine::Tasks::Task<> Switch(std::shared_ptr<AbstractSwitchButton> target);
    Engine::Tasks::Task<> Return();
    void Activate(const std::shared_ptr<AbstractSwitchButton>& target);
    void HighlightTarget(const std::shared_ptr<AbstractSwitchButton>& target);

    int Index() const { return _index; }
    std::shared_ptr<AbstractSwitchButton> Default() const { return _default.lock(); }

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    std::vector<std::shared_ptr<AbstractSwitchButton>> Buttons() const;
    void SetSortingLayer(const std::shared_ptr<AbstractSwitchButton>& button);
    Engine::Tasks::Task<> MoveHighlight(std::shared_ptr<AbstractSwitchButton> target,
                                        Engine::Tasks::CancellationToken token);
    void StopHighlight();

    std::vector<std::weak_ptr<AbstractSwitchButton>> _buttons;
    std::weak_ptr<AbstractSwitchButton> _default;
    std::weak_ptr<StateViewContainer> _container;
    std::weak_ptr<Engine::Scene::RectTransform> _highlight;
    std::weak_ptr<Engine::Animation::Animator> _highlightAnimator;
    float _highlightTransition = 0.2f;
    std::shared_ptr<Engine::Tasks::CancellationTokenSource> _highlightRoutine;
    int _index = -1;
};

}  // namespace Core::UI
