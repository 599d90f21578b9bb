#pragma once

#include <memory>

#include "Core/UI/Notices/Notice.h"
#include "Game/Quillon/Hints/TutorialHintModel.h"

namespace Core::Localization {
class LocalizationModule;
}

namespace Game::Quillon {

// The top or bottom tutorial notice: a panel with the model's localized text.
class TutorialHint final : public Core::UI::Notice<TutorialHintModel> {
public:
    void SetText(const std::shared_ptr<Core::Localization::LocalizationModule>& text) { _text = text; }
    std::shared_ptr<Core::Localization::LocalizationModule> Text() const { return _text.lock(); }

protected:
    Engine::Tasks::Task<> ShowInitiation(Engine::Tasks::CancellationToken token) override;

private:
    // A component of the view's own tree: a strong handle would keep the object alive.
    std::weak_ptr<Core::Localization::LocalizationModule> _text;
};

}  // namespace Game::Quillon
