#pragma once

#include <memory>

#include "Core/UI/Notices/Notice.h"
#include "Game/Quillon/UI/Notices/CoreTextNoticeModel.h"

namespace Core::Common {
class AnimatorAsyncProxy;
}
namespace Core::Localization {
class LocalizationModule;
}

namespace Game::Quillon {

// A text over the board: placed on the anchor "board_rect_anchor" when one is registered,
// shown by the "Show" trigger until its "ShowFinished" event, then hidden by itself.
class CoreTextNotice final : public Core::UI::Notice<CoreTextNoticeModel> {
public:
    static constexpr const char* BoardAnchor = "board_rect_anchor";

    // Held weakly: they live in the notice's tree.
    void SetViews(const std::shared_ptr<Core::Localization::LocalizationModule>& text,
                  const std::shared_ptr<Core::Common::AnimatorAsyncProxy>& animator) {
        _text = text;
        _animator = animator;
    }

protected:
    Engine::Tasks::Task<> ShowCompletion(Engine::Tasks::CancellationToken token) override;

private:
    Engine::Tasks::Task<> Run(Engine::Tasks::CancellationToken token);

    std::weak_ptr<Core::Localization::LocalizationModule> _text;
    std::weak_ptr<Core::Common::AnimatorAsyncProxy> _animator;
};

}  // namespace Game::Quillon
