#pragma once

#include <string>

namespace Game::Hint {

// What a hint shows; RootID names the hint root it shows in.
class IHintModel {
public:
    virtual ~IHintModel() = default;
    virtual const std::string& RootID() const = 0;
};

}  // namespace Game::Hint
