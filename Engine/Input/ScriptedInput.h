#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Input/Input.h"

namespace Engine::Input {

// Feeds prepared input to the game at given frames, for tests and automation runs.
// Frames count from the first frame after Start.
class ScriptedInput {
public:
    explicit ScriptedInput(Input& input = Input::Instance()) : _input(input) {}

    void At(int frame, const InputEvent& event) { _steps.push_back({frame, event}); }
    // Press and release of the left button / finger 0 on consecutive frames.
    void Tap(int frame, float x, float y);
    // A drag from one point to another over the given number of frames (at least 1).
    void Swipe(int frame, PointerPosition from, PointerPosition to, int frames = 4);
    // Press on one frame, release on the next.
    void PressKey(int frame, Key key);

    // Starts feeding on the main loop.
    void Start();
    void Stop() { _subscription.Reset(); }
    bool Finished() const { return _next >= _steps.size(); }

private:
    struct Step {
        int frame;
        InputEvent event;
    };
    void Feed();

    Input& _input;
    std::vector<Step> _steps;
    std::size_t _next = 0;
    int _frame = -1;
    Engine::Runtime::Subscription _subscription;
};

}  // namespace Engine::Input
