#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "Engine/Scene/Component.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/CancellationTokenSource.h"
#include "Engine/Tasks/Task.h"

namespace Engine::UI {
class CanvasGroup;
class ContentSizeFitter;
class Text;
}  // namespace Engine::UI

namespace Game::Tutorial::UI {

// A text box that types its text out. Show sizes the box to the whole text first (two frames
// of layout with the fitter on), then reveals one character more every 1000 / rate ms of
// game time and calls back one step after the whole text shows. Characters are code points;
// rich-text tags appear whole and take no step. A new Show or SkipTextAnimation stops the
// typing, and a stopped typing never calls back. Main thread only.
class TutorialTextTooltip final : public Engine::Scene::Component {
public:
    // Held weakly: they live in the tooltip's own tree.
    void SetViews(const std::shared_ptr<Engine::UI::Text>& text,
                  const std::shared_ptr<Engine::UI::ContentSizeFitter>& fitter,
                  const std::shared_ptr<Engine::UI::CanvasGroup>& group);
    std::shared_ptr<Engine::UI::Text> Text() const { return _text.lock(); }
    std::shared_ptr<Engine::UI::ContentSizeFitter> TextContentSizeFitter() const { return _fitter.lock(); }
    std::shared_ptr<Engine::UI::CanvasGroup> Group() const { return _canvasGroup.lock(); }
    int CharacterPerSecond() const { return _characterPerSecond; }
    void SetCharacterPerSecond(int rate) { _characterPerSecond = rate; }
    const std::string& CurrentText() const { return _currentText; }
    bool IsTyping() const { return _textAnimationCancellationTokenSource != nullptr; }

    void Show(std::string text, std::function<void()> onTextShown);
    // Shows the whole text at once; the callback of the typing is not called.
    void SkipTextAnimation();
    void Hide();

protected:
    void OnDestroy() override;

private:
    Engine::Tasks::Task<> Type(std::string text, std::function<void()> onTextShown,
                               std::shared_ptr<Engine::Tasks::CancellationTokenSource> source);
    void StopTyping();
    void SetLabel(std::string text) const;
    void SetAlpha(float alpha) const;

    std::weak_ptr<Engine::UI::Text> _text;
    std::weak_ptr<Engine::UI::ContentSizeFitter> _fitter;
    std::weak_ptr<Engine::UI::CanvasGroup> _canvasGroup;
    int _characterPerSecond = 10;
    std::shared_ptr<Engine::Tasks::CancellationTokenSource> _textAnimationCancellationTokenSource;
    std::shared_ptr<Engine::Tasks::CancellationTokenSource> _destruction =
        std::make_shared<Engine::Tasks::CancellationTokenSource>();
    std::string _currentText;
};

}  // namespace Game::Tutorial::UI
