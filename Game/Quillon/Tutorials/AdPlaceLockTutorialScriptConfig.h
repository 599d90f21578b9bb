/*
 * Carries the settings that AdPlaceLockTutorial reads while its step runs, and lists them for a
 * visitor in Describe. ScriptType links them to the script class and is defined in the tutorial's
 * source file, because the tutorial's header includes this one.
 */
#pragma once

#include <string>
#include <utility>

#include "Core/Json/JsonConverterVector2Int.h"
#include "Engine/Scene/Math.h"
#include "Game/Quillon/Hints/TutorialHintType.h"
#include "Game/Tutorial/TutorialScriptConfig.h"
#include "Game/Tutorial/TutorialScriptType.h"

namespace Game::Quillon::Tutorials {

// The settings of AdPlaceLockTutorial: the grid position of the ad-locked area to open and
// point at, and the hint with where it stands.
class AdPlaceLockTutorialScriptConfig final : public Game::Tutorial::TutorialScriptConfig {
public:
    Game::Tutorial::TutorialScriptType ScriptType() const override;

    Engine::Scene::Vec2Int TargetCell() const { return _targetCell; }
    void SetTargetCell(Engine::Scene::Vec2Int cell) { _targetCell = cell; }
    const std::string& Hint() const { return _hint; }
    void SetHint(std::string hint) { _hint = std::move(hint); }
    TutorialHintType HintType() const { return _hintType; }
    void SetHintType(TutorialHintType hintType) { _hintType = hintType; }

    template <class V>
    void Describe(V& v) {
        TutorialScriptConfig::Describe(v);
        // The cell is passed with its own converter, while the two hint fields go to the visitor
        // by key alone.
        v("_targetCell", _targetCell, Core::Json::JsonConverterVector2Int());
        v("_hint", _hint);
        v("_hintType", _hintType);
    }

private:
    // Must name a cell on the board, as Step1 hands it to RequireCell.
    Engine::Scene::Vec2Int _targetCell{};
    std::string _hint;
    TutorialHintType _hintType = TutorialHintType::Top;
};

}  // namespace Game::Quillon::Tutorials
