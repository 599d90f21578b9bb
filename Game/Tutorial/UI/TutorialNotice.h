#pragma once

#include <memory>

#include "Core/UI/Notices/SlidingNotice.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"
#include "Game/Tutorial/UI/TutorialNoticeModel.h"

namespace Game::Tutorial::UI {

// A tutorial notice: it slides in and stays until the model's hide is asked for.
class TutorialNotice final : public Core::UI::SlidingNotice<TutorialNoticeModel> {
protected:
    Engine::Tasks::Task<> ShowCompletion(Engine::Tasks::CancellationToken token) override;

private:
    // Hides the notice once the model asks for it, while the notice still shows that model.
    Engine::Tasks::Task<> WatchHide(std::shared_ptr<TutorialNoticeModel> model);
};

}  // namespace Game::Tutorial::UI
