#include "Game/CoreKernel/AnimationsGraph/Animations/WaitForProcess.h"

#include <algorithm>

#include "Engine/Runtime/Time.h"

namespace Game::CoreKernel::AnimationsGraph::Animations {

bool WaitForProcess::MoveNext() {
    _time += Engine::Runtime::Time::DeltaTime();
    _current = _time;
    const bool goesOn = _time < _duration;
    if (_updateCallback) {
        // The callback may drop the last owner of this wait: nothing of it is touched after.
        Update callback = _updateCallback;
        callback(std::min(_time, _duration), _duration);
    }
    return goesOn;
}

void WaitForProcess::Reset() {
    _time = 0.f;
    _current = std::monostate{};
}

}  // namespace Game::CoreKernel::AnimationsGraph::Animations
