/*
 * Declares the two views that make up a racer on the sprint screen: one for avatar and nickname,
 * one for the lane with its boat. The main screen supplies their parts through SetViews, calls
 * Initialize to set the starting state and then awaits UpdateProgress on the lanes. The ranking of
 * lanes reads the flags and scores that Initialize stored, so it has to be done after it. A lane
 * shares its chest with the screen and lets go of it on destruction.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Core/Interface/Audio/AudioReference.h"
#include "Engine/Container/IInjectable.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Math.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"

namespace Core::Interface::Audio {
// Forward declarations are enough here because these types are held only through shared_ptr and
// weak_ptr; a shared_ptr carries its deleter from creation. AudioReference is a value member and
// needs its full header.
class IAudioManager;
}
namespace Engine::Animation {
class Animator;
struct AnimatorController;
}  // namespace Engine::Animation
namespace Engine::Scene {
class GameObject;
class RectTransform;
}  // namespace Engine::Scene
namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI

namespace Game::Tournaments::Sprints {

class SprintsRewardView;

// A racer's avatar and nickname under its lane.
class SprintsParticipantView final : public Engine::Scene::Component {
public:
    void SetViews(const std::shared_ptr<Engine::UI::Image>& avatar,
                  const std::shared_ptr<Engine::UI::Text>& name) {
        _avatar = avatar;
        _name = name;
    }
    // Null once the text is destroyed, or if SetViews was not called, as only a weak reference is
    // kept.
    std::shared_ptr<Engine::UI::Text> Name() const { return _name.lock(); }
    Engine::Tasks::Task<> Initialize(std::string avatar, std::string name,
                                     Engine::Tasks::CancellationToken token);
    Engine::Tasks::Task<> Initialize(std::string avatar, Engine::Tasks::CancellationToken token);

private:
    std::weak_ptr<Engine::UI::Image> _avatar;
    std::weak_ptr<Engine::UI::Text> _name;
};

// One lane: a boat climbing from the start to the finish as its racer's score goes from 0 to
// the target, its score on the boat and, once the racer has finished, the badge of its place.
class SprintsParticipantProgressView final : public Engine::Scene::Component,
                                             public Engine::Container::IInjectable {
public:
    // These strings serve as both parameter and state names in Controller and are what SetMove and
    // Fire send to the animator, so an animator used here must know the same names.
    static constexpr const char* MOVE = "move";
    static constexpr const char* COUNT = "count";
    // The boat rocks while "move" holds and bobs at each "count".
    static std::shared_ptr<Engine::Animation::AnimatorController> Controller();

    // Missing scene parts are tolerated: the methods test each pointer before using it, and the
    // lane leaves out what that part would show.
    struct Views {
        std::shared_ptr<Engine::Animation::Animator> animator;
        std::shared_ptr<Engine::UI::Text> score;
        std::shared_ptr<Engine::Scene::GameObject> scoreHolder;
        std::shared_ptr<Engine::Scene::RectTransform> target;
        std::shared_ptr<Engine::Scene::RectTransform> finish;
        // Ordered by place, starting with the first, and may contain null entries.
        std::vector<std::shared_ptr<Engine::Scene::GameObject>> places;
        Core::Interface::Audio::AudioReference finishSound;
        // Seconds per point of score, not for the whole climb: a gain of 6 points takes 3 seconds
        // by default.
        float progressAnimationDuration = 0.5f;
        // The fixed length of the final stretch to the finish, in seconds, whatever the distance.
        float lastMoveDuration = 0.7f;
        // How long the lane waits after telling its chest about the finish, before the boat sets
        // off on the final stretch.
        float rewardFinishAnimationDuration = 1.5f;
        // Half of it is taken off the lane height, so the boat's climb ends below the top edge.
        std::int32_t boatHeight = 266;
    };
    void SetViews(const Views& views);
    const Views& Parts() const { return _views; }
    void Inject(Engine::Container::Injector& injector) override;

    // Here score is the one last shown and actualScore the current one, both already capped at the
    // target by the caller, while progress belongs to the shown score. A finishing racer has
    // reached the target since the last showing.
    void Initialize(std::string key, std::int32_t score, std::int32_t actualScore, float progress,
                    std::int32_t place, bool finishing);
    Engine::Tasks::Task<> UpdateProgress(std::int32_t score, std::int32_t target, float progress,
                                         std::int32_t place, Engine::Tasks::CancellationToken token);
    void UpdatePlace(std::int32_t place);
    void UpdateText(std::int32_t score);
    Engine::Scene::Vec2 CalculateAnchoredPosition() const;
    // The badges there are: a place above them shows none.
    std::size_t Badges() const { return _views.places.size(); }

    bool Finished() const { return _finished; }
    // True when the racer has reached the target but its arrival has not been shown yet; such a
    // lane is not Finished, even with a place.
    bool Finishing() const { return _finishing; }
    std::int32_t Score() const { return _score; }
    // The score used for ranking, while Score is what the boat displays or is moving towards.
    std::int32_t ActualScore() const { return _actualScore; }
    bool Player() const { return _player; }
    void SetPlayer(bool player) { _player = player; }
    const std::string& Key() const { return _key; }
    const std::shared_ptr<SprintsRewardView>& Reward() const { return _reward; }
    void SetReward(std::shared_ptr<SprintsRewardView> reward) { _reward = std::move(reward); }
    float CurrentValue() const { return _currentValue; }
    int Index() const;
    std::shared_ptr<Engine::Scene::RectTransform> Boat() const { return _views.target; }
    std::shared_ptr<Engine::UI::Text> ScoreText() const { return _views.score; }
    std::shared_ptr<Engine::Scene::GameObject> Badge(std::int32_t place) const;

protected:
    // The parts are the lane's own children; the chest goes with the window.
    void OnDestroy() override {
        _views = {};
        _reward.reset();
    }

private:
    void PlaceBoat();
    void ToFinish();
    void SetMove(bool move) const;
    void Fire(const char* trigger) const;

    Views _views;
    std::shared_ptr<Core::Interface::Audio::IAudioManager> _audio;
    bool _finished = false;
    bool _finishing = false;
    std::int32_t _score = 0;
    std::int32_t _actualScore = 0;
    bool _player = false;
    std::string _key;
    std::shared_ptr<SprintsRewardView> _reward;
    // Progress from 0 at the start to 1 at the full climb. Initialize clamps the value it is
    // given, and UpdateProgress clamps its goal.
    float _currentValue = 0.f;
};

}  // namespace Game::Tournaments::Sprints
