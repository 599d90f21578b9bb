/*
 * Pairs a localized message with the template chosen for it. Unlike a model with a fixed address,
 * it takes the template id from its creator, so the config decides which template is used.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Core/Interface/Localization/LocalizationText.h"
#include "Core/UI/Notices/NoticeModel.h"

namespace Game::Quillon {

// One encouraging message: its text and the template it shows in.
class EncouragingMessageModel final : public Core::UI::NoticeModel {
public:
    // The arguments are taken by value and moved on, so a caller's own copies stay intact unless
    // it moves them in.
    EncouragingMessageModel(std::string key,
                            std::vector<Core::Interface::Localization::LocalizationParameter> parameters,
                            std::string templateId)
        : NoticeModel(std::move(templateId)), _message(std::move(key), std::move(parameters)) {}

    const Core::Interface::Localization::LocalizationText& Message() const { return _message; }

private:
    Core::Interface::Localization::LocalizationText _message;
};

}  // namespace Game::Quillon
