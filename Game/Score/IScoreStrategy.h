#pragma once

#include <string>

#include "Core/Interface/Items/ItemReference.h"

namespace Game::Score {

// A listener made from one score config entry that turns game events into points of its
// score item.
class IScoreStrategy {
public:
    virtual ~IScoreStrategy() = default;
    virtual Core::Interface::Items::ItemReference ScoreReference() const = 0;
    virtual int Amount() const = 0;
    virtual void Collect(int amount, const std::string& source) = 0;
    // Stops listening for good.
    virtual void Dispose() = 0;
};

}  // namespace Game::Score
