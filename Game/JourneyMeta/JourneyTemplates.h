#pragma once

#include <memory>

namespace Engine::Scene {
class GameObject;
}

namespace Game::JourneyMeta {

namespace View {
class PlayButton;
class ViewConfig;
}  // namespace View

// The journey map's templates, built in code from flat shapes in the game's look: the board,
// one cell per difficulty, the two track pieces and the token (world space, for the gameplay
// camera), and the play button of the home HUD.
class JourneyTemplates {
public:
    JourneyTemplates() = delete;

    static constexpr const char* Board = "Journey/Board";
    static constexpr const char* CellNormal = "Journey/CellNormal";
    static constexpr const char* CellHard = "Journey/CellHard";
    static constexpr const char* CellSuperHard = "Journey/CellSuperHard";
    static constexpr const char* CellBonus = "Journey/CellBonus";
    static constexpr const char* HidedTrack = "Journey/HidedTrack";
    static constexpr const char* Track = "Journey/Track";
    static constexpr const char* Token = "Journey/Token";
    // The play button's number text.
    static constexpr const char* LevelNumberKey = "ui.level.number";

    // Registers every map template (again after a registry reset).
    static void Register();
    static void Unregister();

    // The shipped config in code, naming these templates; the asset "Journey/ViewConfig"
    // holds the same values.
    static std::shared_ptr<View::ViewConfig> DefaultConfig();
    // The asset's config; the code default (logged) when it is missing or unreadable.
    static std::shared_ptr<View::ViewConfig> FromAsset();

    // The play button on a UI parent: a primary button with the level number, tinted by
    // difficulty, registered as the "MetaPlayButton" anchor.
    static std::shared_ptr<View::PlayButton> AddPlayButton(
        const std::shared_ptr<Engine::Scene::GameObject>& parent);
};

}  // namespace Game::JourneyMeta
