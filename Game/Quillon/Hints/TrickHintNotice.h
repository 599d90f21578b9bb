#pragma once

#include <memory>

#include "Core/UI/Notices/Notice.h"
#include "Game/Quillon/Hints/TrickHintNoticeModel.h"

namespace Core::Localization {
class LocalizationModule;
}

namespace Game::Quillon {

// The trick hint notice: a small panel with the model's localized text above the tricks.
class TrickHintNotice final : public Core::UI::Notice<TrickHintNoticeModel> {
public:
    void SetText(const std::shared_ptr<Core::Localization::LocalizationModule>& text) { _text = text; }
    std::shared_ptr<Core::Localization::LocalizationModule> Text() const { return _text.lock(); }

protected:
    Engine::Tasks::Task<> ShowInitiation(Engine::Tasks::CancellationToken token) override;

private:
    std::weak_ptr<Core::Localization::LocalizationModule> _text;
};

}  // namespace Game::Quillon
