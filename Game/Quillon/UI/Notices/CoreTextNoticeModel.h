/*
 * Carries a localized text to the notice that displays it, as the timer's warning does with its
 * key and seconds parameter. The fixed address goes to the base model.
 */
#pragma once

#include <utility>

#include "Core/Interface/Localization/LocalizationText.h"
#include "Core/UI/Notices/NoticeModel.h"

namespace Game::Quillon {

// A short text over the board: its key and parameters.
class CoreTextNoticeModel final : public Core::UI::NoticeModel {
public:
    static constexpr const char* Address = "Game/Quillon/Notices/CoreTextNotice";

    explicit CoreTextNoticeModel(Core::Interface::Localization::LocalizationText text)
        : NoticeModel(Address), _text(std::move(text)) {}

    // Returns a reference into the model, valid only while the model lives.
    const Core::Interface::Localization::LocalizationText& Text() const { return _text; }

private:
    Core::Interface::Localization::LocalizationText _text;
};

}  // namespace Game::Quillon
