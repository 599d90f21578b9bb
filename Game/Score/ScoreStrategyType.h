#pragma once

#include <memory>
#include <type_traits>
#include <typeinfo>

#include "Engine/Container/Container.h"
#include "Game/Score/IScoreStrategy.h"

namespace Game::Score {

class ScoreConfig;
class ScoreRecord;

// The strategy class a score config asks for: made through a container with the config and
// the record as constructor arguments, then seen as an IScoreStrategy (null when the class
// is not one).
class ScoreStrategyType {
public:
    struct Made {
        std::shared_ptr<void> object;
        std::shared_ptr<IScoreStrategy> strategy;
    };

    template <class T>
    static ScoreStrategyType Of() {
        static_assert(std::is_constructible_v<T, std::shared_ptr<ScoreConfig>, std::shared_ptr<ScoreRecord>>,
                      "a strategy class is made from its config and record");
        return ScoreStrategyType(
            typeid(T), [](Engine::Container::Container& container, std::shared_ptr<ScoreConfig> config,
                          std::shared_ptr<ScoreRecord> record) {
                auto object = container.Instantiate<T>(std::move(config), std::move(record));
                std::shared_ptr<IScoreStrategy> strategy;
                if constexpr (std::is_base_of_v<IScoreStrategy, T>) strategy = object;
                return Made{object, std::move(strategy)};
            });
    }

    const std::type_info& Type() const { return *_type; }
    Made Create(Engine::Container::Container& container, std::shared_ptr<ScoreConfig> config,
                std::shared_ptr<ScoreRecord> record) const {
        return _make(container, std::move(config), std::move(record));
    }

private:
    using Make = Made (*)(Engine::Container::Container&, std::shared_ptr<ScoreConfig>,
                          std::shared_ptr<ScoreRecord>);
    ScoreStrategyType(const std::type_info& type, Make make) : _type(&type), _make(make) {}

    const std::type_info* _type;
    Make _make;
};

}  // namespace Game::Score
