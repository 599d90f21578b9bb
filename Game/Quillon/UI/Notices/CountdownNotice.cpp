/*
 * Runs the countdown as a detached coroutine that sets a number, waits for its animation and
 * pauses before the next. Two static switches of the game context decide whether a start text
 * follows the numbers and how long the pauses last.
 */
#include "Game/Quillon/UI/Notices/CountdownNotice.h"

#include "Core/Common/Scene/AnimatorAsyncProxy.h"
#include "Core/Localization/LocalizationModule.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Tasks/Awaitables.h"
#include "Game/Quillon/Manager/QuillonGameContext.h"

namespace Game::Quillon {

int CountdownNotice::ADD() {
    static const int hash = Engine::Animation::Animator::StringToHash("add");
    return hash;
}

// Step 0 gives "3" and step 2 gives "1"; step 3 gives the localization key itself, not its
// translation.
std::string CountdownNotice::StepText(int step) {
    return step == 3 ? StartKey : std::to_string(3 - step);
}

Engine::Tasks::Task<> CountdownNotice::ShowCompletion(Engine::Tasks::CancellationToken token) {
    // The content runs on its own; the show is complete at once.
    Run(std::move(token)).Forget();
    return Engine::Tasks::CompletedTask();
}

Engine::Tasks::Task<> CountdownNotice::Run(Engine::Tasks::CancellationToken token) {
    auto self = SharedFromThis<CountdownNotice>();
    // The last step index, included by the loop: 2 runs steps 0 to 2 for "3", "2", "1", and 3 adds
    // the start text.
    const int count = QuillonGameContext::ShowGo ? 3 : 2;
    for (int i = 0; i <= count; ++i) {
        if (auto text = self->_numberText.lock(); Engine::Scene::IsAlive(text)) {
            if (i == 3) {
                text->UpdateKey(std::string(StartKey));
            } else {
                text->UpdateText(std::to_string(3 - i));
            }
        }
        if (auto animator = self->_animator.lock(); Engine::Scene::IsAlive(animator))
            co_await animator->SetTrigger(ADD(), "AddFinished", token);
        // No pause follows the last step, so the notice hides as soon as that animation ends.
        if (i < count) co_await Engine::Tasks::Delay(QuillonGameContext::FastCountdown ? 0.2 : 0.5, token);
    }
    if (!token.IsCancellationRequested() && Engine::Scene::IsAlive(self)) self->Hide().Forget();
}

}  // namespace Game::Quillon
