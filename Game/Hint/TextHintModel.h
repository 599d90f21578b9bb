#pragma once

#include <string>
#include <utility>

#include "Game/Hint/IHintModel.h"

namespace Game::Hint {

// A localized text shown by a text hint root.
class TextHintModel final : public IHintModel {
public:
    TextHintModel(std::string messageKey, std::string rootID)
        : _messageKey(std::move(messageKey)), _rootID(std::move(rootID)) {}

    const std::string& MessageKey() const { return _messageKey; }
    const std::string& RootID() const override { return _rootID; }

private:
    std::string _messageKey;
    std::string _rootID;
};

}  // namespace Game::Hint
