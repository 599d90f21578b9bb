#pragma once

#include <string>

#include "Game/CoreKernel/Helpers/Consumes/ResultType.h"

namespace Game::CoreKernel::Helpers::Consumes {

// The answer of a consumer; Value is the localization key of a refusal's message, or empty.
class IItemConsumeResult {
public:
    virtual ~IItemConsumeResult() = default;
    virtual ResultType Result() const = 0;
    virtual std::string Value() const = 0;
};

}  // namespace Game::CoreKernel::Helpers::Consumes
