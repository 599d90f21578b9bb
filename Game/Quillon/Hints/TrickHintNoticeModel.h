#pragma once

#include <utility>

#include "Core/Interface/Localization/LocalizationText.h"
#include "Core/UI/Notices/NoticeModel.h"

namespace Game::Quillon {

// A text above the trick buttons, shown through the trick hint controller.
class TrickHintNoticeModel final : public Core::UI::NoticeModel {
public:
    static constexpr const char* Address = "Game/Quillon/Tutorial/TrickHint";

    explicit TrickHintNoticeModel(Core::Interface::Localization::LocalizationText text)
        : NoticeModel(Address), _text(std::move(text)) {}

    const Core::Interface::Localization::LocalizationText& Text() const { return _text; }

private:
    Core::Interface::Localization::LocalizationText _text;
};

}  // namespace Game::Quillon
