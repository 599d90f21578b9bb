#pragma once

#include <utility>

#include "Core/Interface/Localization/LocalizationText.h"
#include "Core/UI/Notices/NoticeModel.h"

namespace Core::UI {

// A plain message: the key and parameters of its text.
class TextNoticeModel : public NoticeModel {
public:
    // The text notice's template.
    static constexpr const char* Address = "Core/UI/Notices/Notice";

    explicit TextNoticeModel(Core::Interface::Localization::LocalizationText text)
        : NoticeModel(Address), _text(std::move(text)) {}

    const Core::Interface::Localization::LocalizationText& Text() const { return _text; }

private:
    Core::Interface::Localization::LocalizationText _text;
};

}  // namespace Core::UI
