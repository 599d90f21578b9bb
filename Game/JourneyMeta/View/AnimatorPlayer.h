#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Engine::Animation {
class Animator;
}

namespace Game::JourneyMeta::View {

// The map's views play named animator states and triggers; the code-built templates carry
// no animator, so a missing one (or one without that state) is skipped. The last name asked
// for is kept, which is what the views' visuals and the tests read.
class AnimatorPlayer {
public:
    void SetAnimator(const std::shared_ptr<Engine::Animation::Animator>& animator) { _animator = animator; }
    void Play(std::string_view state);
    void Trigger(std::string_view trigger);
    // The current state's length on layer 0 after a zero-time update; 0 without an animator.
    float CurrentLength() const;
    const std::string& Last() const { return _last; }

private:
    // A component of the view's own tree: a strong handle would keep the tree alive.
    std::weak_ptr<Engine::Animation::Animator> _animator;
    std::string _last;
};

}  // namespace Game::JourneyMeta::View
