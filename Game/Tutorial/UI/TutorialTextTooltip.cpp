/*
 * Types a text into a label step by step, in a coroutine that each Show starts anew. Show stops
 * the typing before it, stores a new cancellation source in the component and hands the same
 * source to Type, which lays out the box while it is transparent, reveals the text and then calls
 * back. The stored source also marks a running typing, so finishing, skipping and destruction all
 * clear it.
 */
#include "Game/Tutorial/UI/TutorialTextTooltip.h"

#include <cstddef>
#include <string_view>
#include <vector>

#include "Engine/Log/Log.h"
#include "Engine/Tasks/Awaitables.h"
#include "Engine/Tasks/OperationCanceledException.h"
#include "Engine/Text/Utf8.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Layout.h"
#include "Engine/UI/Text.h"

namespace Game::Tutorial::UI {

using Engine::Tasks::CancellationTokenSource;
using Engine::Tasks::Task;

namespace {

// The byte lengths of the text's typing steps: step n shows the first n characters. A cut
// inside a code point would leave invalid UTF-8, and one inside a tag would print the tag.
std::vector<std::size_t> StepEnds(std::string_view text, bool richText) {
    // With rich text, "<b>Hi</b>" starts at {0}; the opening tag moves that to 3, H adds 4, i adds
    // 5, and the closing tag moves the last end to 9, giving {3, 4, 9}. An empty text gives {0},
    // one empty step.
    std::vector<std::size_t> ends{0};
    std::size_t i = 0;
    while (i < text.size()) {
        if (richText && text[i] == '<') {
            const auto close = text.find('>', i);
            // A '<' with no '>' after it is typed as an ordinary character.
            if (close != std::string_view::npos) {
                i = close + 1;
                ends.back() = i;
                continue;
            }
        }
        (void)Engine::Text::Utf8::DecodeNext(text, i);
        ends.push_back(i);
    }
    // Closing tags after the last character belong to the whole text.
    ends.back() = text.size();
    return ends;
}

}  // namespace

void TutorialTextTooltip::SetViews(const std::shared_ptr<Engine::UI::Text>& text,
                                   const std::shared_ptr<Engine::UI::ContentSizeFitter>& fitter,
                                   const std::shared_ptr<Engine::UI::CanvasGroup>& group) {
    _text = text;
    _fitter = fitter;
    _canvasGroup = group;
}

void TutorialTextTooltip::Show(std::string text, std::function<void()> onTextShown) {
    StopTyping();
    // Linked to the component's own source, so that destruction ends the typing too.
    auto source = CancellationTokenSource::CreateLinkedTokenSource(std::vector{_destruction->Token()});
    _textAnimationCancellationTokenSource = source;
    _currentText = text;
    Type(std::move(text), std::move(onTextShown), std::move(source)).Forget();
}

void TutorialTextTooltip::SkipTextAnimation() {
    // Stopped first, or the next typing step would overwrite the whole text.
    StopTyping();
    SetLabel(_currentText);
}

void TutorialTextTooltip::Hide() {
    SetAlpha(0.f);
}

void TutorialTextTooltip::OnDestroy() {
    _destruction->Cancel();
    StopTyping();
}

void TutorialTextTooltip::StopTyping() {
    // The move empties the member before Cancel runs, so IsTyping is already false for whatever
    // the cancel wakes, and a second call does nothing.
    if (auto source = std::move(_textAnimationCancellationTokenSource)) {
        source->Cancel();
        source->Dispose();
    }
}

void TutorialTextTooltip::SetLabel(std::string text) const {
    if (auto label = _text.lock(); Engine::Scene::IsAlive(label)) label->SetText(std::move(text));
}

void TutorialTextTooltip::SetAlpha(float alpha) const {
    if (auto group = _canvasGroup.lock(); Engine::Scene::IsAlive(group)) group->SetAlpha(alpha);
}

Task<> TutorialTextTooltip::Type(std::string text, std::function<void()> onTextShown,
                                 std::shared_ptr<CancellationTokenSource> source) {
    auto self = SharedFromThis<TutorialTextTooltip>();
    const auto token = source->Token();
    try {
        self->SetAlpha(0.f);
        auto fitter = self->_fitter.lock();
        if (fitter) fitter->SetEnabled(true);
        self->SetLabel(text);
        // Two layouts with the whole text, so that the box keeps its final size while it types.
        co_await Engine::Tasks::WaitFrames(2, token);
        // Checked again because the fitter may have been destroyed during the two frames.
        if (Engine::Scene::IsAlive(fitter)) fitter->SetEnabled(false);
        self->SetLabel({});
        self->SetAlpha(1.f);
        const auto label = self->_text.lock();
        const auto ends = StepEnds(text, !label || label->RichText());
        const int rate = self->_characterPerSecond;
        // Whole milliseconds, as the rate's interval is given.
        const int milliseconds = rate > 0 ? 1000 / rate : 0;
        // A rate of 30 gives 33 ms, a step of 0.033 s. A rate of zero or less, or above 1000,
        // gives 0 and the loop runs without waiting.
        const double step = static_cast<double>(milliseconds) / 1000.0;
        for (const auto end : ends) {
            self->SetLabel(text.substr(0, end));
            if (step > 0.0) co_await Engine::Tasks::Delay(step, token);
            token.ThrowIfCancellationRequested();
        }
    } catch (const Engine::Tasks::OperationCanceledException&) {
        co_return;
    }
    // Clears the member only while it holds this typing's source, never one stored by a newer
    // Show.
    if (self->_textAnimationCancellationTokenSource == source) {
        self->_textAnimationCancellationTokenSource = nullptr;
        source->Dispose();
    }
    // Called after the member is cleared, so the callback may itself call Show.
    if (onTextShown) onTextShown();
}

}  // namespace Game::Tutorial::UI
