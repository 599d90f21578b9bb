#pragma once

#include <memory>
#include <vector>

#include "Game/Score/IScoreStrategy.h"

namespace Game::Score {

// Implemented by the features that hold score strategies; TryGet gives those of one kind.
class IScoreCollector {
public:
    virtual ~IScoreCollector() = default;

    template <class T>
    bool TryGet(std::vector<std::shared_ptr<T>>& strategies) const {
        strategies.clear();
        for (const auto& strategy : Strategies())
            if (auto typed = std::dynamic_pointer_cast<T>(strategy)) strategies.push_back(std::move(typed));
        return !strategies.empty();
    }

protected:
    virtual std::vector<std::shared_ptr<IScoreStrategy>> Strategies() const = 0;
};

}  // namespace Game::Score
