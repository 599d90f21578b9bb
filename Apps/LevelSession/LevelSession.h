#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Game/Quillon/Manager/ILevelNotices.h"
#include "Game/Quillon/QuillonInstaller.h"

namespace Engine::Container {
class Container;
}
namespace Engine::Random {
class SeededRun;
}

namespace Game::Quillon {

class LevelData;
class LevelSessionEnd;
class LevelSessionInput;
class QuillonGameContext;
class QuillonGameplayManager;

// How a level ended: "win", "lose", or "error" (with the reason).
struct LevelSessionResult {
    std::string outcome;
    float fill = 0.f;
    float time = 0.f;
    long ticks = 0;
    std::string error;
};

// One level played headless, as the game's level-play state plays it: a level scene
// container under the given application container, bound by QuillonInstaller, the level
// start sequence, frames stepped through the engine loop, and the end reported once through
// the level-end contract. Shared by the game's tools and tests. Main thread only.
//
//     auto level = LevelSession::LoadLevel("Levels/Level_1", contentFolder);
//     auto session = LevelSession::Create({project, level, "Levels/Level_1"});
//     session->OnLevelEnd = [](const LevelSessionResult& r) { ... };  // may drop the session
//     session->Start();
//     while (!session->Ended()) session->Step(1.f / 60.f);
//
// Something must tick the container tree with the loop (the game's composition does).
class LevelSession : public std::enable_shared_from_this<LevelSession> {
public:
    struct Options {
        std::shared_ptr<Engine::Container::Container> parent;
        std::shared_ptr<LevelData> level;
        std::string levelName;
        // The level's seed, which also seeds the engine's randomness from the start until
        // Close, so that the bots' moves repeat; none: a fresh one.
        std::optional<int> seed;
        QuillonInstaller::Settings settings;
        // The level's start popups; none: the level starts at once.
        std::shared_ptr<ILevelNotices> notices;
    };

    // Reads and validates a level document from a file, or from the content folder's
    // catalog entry of kind "level" with that address. Throws std::runtime_error naming the
    // level when it is missing or cannot be played.
    static std::shared_ptr<LevelData> LoadLevel(const std::string& fileOrAddress,
                                                const std::string& contentFolder);

    static std::shared_ptr<LevelSession> Create(Options options);
    ~LevelSession();
    LevelSession(const LevelSession&) = delete;
    LevelSession& operator=(const LevelSession&) = delete;

    // Builds the level scene and runs the start sequence up to its popups. A level that
    // cannot start ends at once as an error.
    void Start();
    // One frame of `seconds` through the engine loop, then the level end, once, to
    // OnLevelEnd (which may drop the last owner of the session).
    void Step(float seconds);
    // Tears the level scene down; the session keeps its result.
    void Close();

    bool Ended() const { return _result.has_value(); }
    const std::optional<LevelSessionResult>& Result() const { return _result; }
    long Ticks() const { return _ticks; }
    std::function<void(const LevelSessionResult&)> OnLevelEnd;

    // Null before Start and after Close.
    const std::shared_ptr<Engine::Container::Container>& Scene() const { return _scene; }
    std::shared_ptr<QuillonGameplayManager> Gameplay() const;
    std::shared_ptr<QuillonGameContext> Context() const;
    const std::shared_ptr<LevelSessionInput>& Input() const { return _input; }

private:
    explicit LevelSession(Options options);
    void CheckEnd();
    void End(LevelSessionResult result);

    Options _options;
    std::shared_ptr<Engine::Container::Container> _scene;
    std::shared_ptr<LevelSessionEnd> _end;
    std::shared_ptr<LevelSessionInput> _input;
    std::optional<LevelSessionResult> _result;
    long _ticks = 0;
    std::unique_ptr<Engine::Random::SeededRun> _seededRun;
};

}  // namespace Game::Quillon
