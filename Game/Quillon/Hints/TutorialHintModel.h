#pragma once

#include <utility>

#include "Core/Interface/Localization/LocalizationText.h"
#include "Core/UI/Notices/NoticeModel.h"
#include "Game/Quillon/Hints/TutorialHintType.h"

namespace Game::Quillon {

// An in-level tutorial text at the top or the bottom of the screen; it stays until hidden.
class TutorialHintModel final : public Core::UI::NoticeModel {
public:
    static constexpr const char* TopAddress = "Game/Quillon/Tutorial/TopHint";
    static constexpr const char* BottomAddress = "Game/Quillon/Tutorial/BottomHint";

    // Top selects the top template; any other value, read from a settings asset, the bottom one.
    TutorialHintModel(Core::Interface::Localization::LocalizationText text, TutorialHintType type)
        : NoticeModel(type == TutorialHintType::Top ? TopAddress : BottomAddress), _text(std::move(text)) {}

    const Core::Interface::Localization::LocalizationText& Text() const { return _text; }

private:
    Core::Interface::Localization::LocalizationText _text;
};

}  // namespace Game::Quillon
