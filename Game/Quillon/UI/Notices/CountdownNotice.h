#pragma once

#include <memory>
#include <string>

#include "Core/UI/Notices/Notice.h"
#include "Game/Quillon/UI/Notices/CountdownNoticeModel.h"

namespace Core::Common {
class AnimatorAsyncProxy;
}
namespace Core::Localization {
class LocalizationModule;
}

namespace Game::Quillon {

// "3", "2", "1" and, with ShowGo, the start text ("core.level.start"), each brought in by the
// "add" trigger and its "AddFinished" event, 0.2 s apart (0.5 s without FastCountdown) on
// scaled time; then the notice hides itself.
class CountdownNotice final : public Core::UI::Notice<CountdownNoticeModel> {
public:
    static constexpr const char* StartKey = "core.level.start";
    static int ADD();

    // Held weakly: they live in the notice's tree.
    void SetViews(const std::shared_ptr<Core::Common::AnimatorAsyncProxy>& animator,
                  const std::shared_ptr<Core::Localization::LocalizationModule>& numberText) {
        _animator = animator;
        _numberText = numberText;
    }

    // What the step shows: the start key at the last step with ShowGo, else 3 - step.
    static std::string StepText(int step);

protected:
    Engine::Tasks::Task<> ShowCompletion(Engine::Tasks::CancellationToken token) override;

private:
    Engine::Tasks::Task<> Run(Engine::Tasks::CancellationToken token);

    std::weak_ptr<Core::Common::AnimatorAsyncProxy> _animator;
    std::weak_ptr<Core::Localization::LocalizationModule> _numberText;
};

}  // namespace Game::Quillon
