#pragma once

#include <fmt/format.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Core/Events/HandlerTable.h"
#include "Core/Events/HandlesEvents.h"
#include "Core/Json/JsonConverterVector2Int.h"
#include "Engine/Scene/Math.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"
#include "Game/Quillon/Tutorials/LevelPlayer.h"
#include "Game/Quillon/Tutorials/LevelTutorialScript.h"
#include "Game/Tutorial/TutorialScriptConfig.h"

namespace Game::Quillon::Tutorials {

class TutorialLevel3Config final : public Game::Tutorial::TutorialScriptConfig {
public:
    Game::Tutorial::TutorialScriptType ScriptType() const override;

    // The grid positions the piece is led to, in order.
    const std::vector<Engine::Scene::Vec2Int>& Checkpoints() const { return _checkpoints; }
    void SetCheckpoints(std::vector<Engine::Scene::Vec2Int> checkpoints) {
        _checkpoints = std::move(checkpoints);
    }

    template <class V>
    void Describe(V& v) {
        TutorialScriptConfig::Describe(v);
        // "x;y" texts, like the positions of a level.
        std::vector<std::string> texts;
        if constexpr (!V::IsReading) {
            for (const auto& p : _checkpoints) texts.push_back(fmt::format("{};{}", p.x, p.y));
        }
        v("_checkpoints", texts);
        if constexpr (V::IsReading) {
            _checkpoints.clear();
            const Core::Json::JsonConverterVector2Int converter;
            for (const auto& text : texts) _checkpoints.push_back(converter.Deserialize(text));
        }
    }

private:
    std::vector<Engine::Scene::Vec2Int> _checkpoints;
};

// Level 3: the level is won as soon as its goals are done; after each move a swipe hint
// toward the next cell of the way to the awaited checkpoint, the checkpoints taken strictly
// in order (the first two send an analytics id each), then no hint until the win.
class TutorialLevel3 final : public LevelTutorialScript<TutorialLevel3, TutorialLevel3Config> {
public:
    static constexpr int Level = 3;

    static void DeclareHandlers(Core::Events::HandlerTable<TutorialLevel3>& t);
    void Inject(Engine::Container::Injector& injector) override;

    void OnPlayerMoveFinished();

protected:
    void OnDisposed() override;

private:
    Engine::Tasks::Task<> Step1(Engine::Tasks::CancellationToken token) override;
    void ShowNextAdvise();

    LevelPlayer _player;
    Engine::Scene::Vec2Int _checkpoint{};
    SourcePtr _checkpointReached;
};

}  // namespace Game::Quillon::Tutorials
