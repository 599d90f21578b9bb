/*
 * Feeds the joystick from two sources, held keys and pointer strokes. A press clears the samples
 * and notes the time; while it lasts, each frame adds the pointer's movement, and once the time
 * window since the press has passed, the summed movement is analysed for a dominant axis. An
 * accepted turn switches to a second pair of thresholds, which the next press or release undoes.
 */
#include "Game/Quillon/Joystick/JoystickView.h"

#include <cmath>
#include <numeric>

#include "Engine/Container/Injector.h"
#include "Engine/Input/Input.h"
#include "Engine/Runtime/Time.h"
#include "Engine/UI/EventSystem.h"
#include "Game/Quillon/Joystick/JoystickController.h"
#include "Game/Quillon/Manager/QuillonGameContext.h"

namespace Game::Quillon {

using Engine::Input::Key;
using Engine::Scene::Vec2;

namespace {

constexpr Vec2 Up{0.f, 1.f};
constexpr Vec2 Down{0.f, -1.f};
constexpr Vec2 Left{-1.f, 0.f};
constexpr Vec2 Right{1.f, 0.f};

float Sum(const std::vector<float>& values) {
    return std::accumulate(values.begin(), values.end(), 0.f);
}

}  // namespace

void JoystickView::Inject(Engine::Container::Injector& injector) {
    _joystick = injector.Get<IJoystickInput>();
}

void JoystickView::Awake() {
    // Plain pointer handlers must make sure the event system runs.
    Engine::UI::EventSystem::Current();
}

double JoystickView::GameTimeMs() {
    return Engine::Runtime::Time::TimeSinceStart() * 1000.0;
}

Vec2 JoystickView::Pointer() const {
    if (_source.PointerPosition) return _source.PointerPosition();
    const auto position = Engine::Input::Input::Instance().PrimaryPointerPosition();
    return {position.x, position.y};
}

bool JoystickView::Held(Key key) const {
    return _source.KeyHeld ? _source.KeyHeld(key) : Engine::Input::Input::Instance().GetKey(key);
}

void JoystickView::ResetThresholds() {
    _timeRecord = QuillonGameContext::MovementTimeRecord;
    _trashHold = QuillonGameContext::MovementPercentThreshold;
}

void JoystickView::OnPointerDown(Engine::UI::PointerEventData&) {
    _isTouching = true;
    _startPosition = Pointer();
    _xMovements.clear();
    _yMovements.clear();
    _lastAnalysisTime = GameTimeMs();
    ResetThresholds();
}

void JoystickView::OnPointerUp(Engine::UI::PointerEventData&) {
    _isTouching = false;
    // The samples may stay behind here, since the next press clears them before any are added.
    ResetThresholds();
}

void JoystickView::Update() {
    if (!_joystick) return;
    Vec2 pick{};
    // The order settles keys held together: W with D gives Up. One direction at most is sent per
    // frame.
    if (Held(Key::W) || Held(Key::UpArrow))
        pick = Up;
    else if (Held(Key::S) || Held(Key::DownArrow))
        pick = Down;
    else if (Held(Key::A) || Held(Key::LeftArrow))
        pick = Left;
    else if (Held(Key::D) || Held(Key::RightArrow))
        pick = Right;
    // With no key held nothing is sent, so the joystick keeps its last direction.
    if (pick.x != 0.f || pick.y != 0.f) _joystick->SetInput(pick, true);

    if (!_isTouching) return;
    const Vec2 position = Pointer();
    _xMovements.push_back(position.x - _startPosition.x);
    _yMovements.push_back(position.y - _startPosition.y);
    // Moving the start along makes each sample the step of one frame, so the sums give the whole
    // movement since the lists were last cleared.
    _startPosition = position;
    if (GameTimeMs() - _lastAnalysisTime >= _timeRecord) Analyse();
}

void JoystickView::Analyse() {
    const float sumX = Sum(_xMovements), sumY = Sum(_yMovements);
    const float sx = std::fabs(sumX), sy = std::fabs(sumY);
    // The threshold is a percentage of the weaker axis. With t = 25, a stroke of 60 by 40 is
    // horizontal because 60 > 50, but 50 by 45 fits neither axis because 50 < 56.25.
    const float t = static_cast<float>(_trashHold);
    const Vec2 old = _inputVector;
    bool recognised = false;
    // The means have the signs of the sums: the lists are never empty here.
    if (sx > sy + sy * t / 100.f) {
        _inputVector = sumX > 0.f ? Right : Left;
        recognised = true;
    } else if (sy > sx + sx * t / 100.f) {
        _inputVector = sumY > 0.f ? Up : Down;
        recognised = true;
    }
    // An unclear stroke keeps its samples, so a slow movement can add up until one axis wins.
    if (recognised) {
        _xMovements.clear();
        _yMovements.clear();
    }
    _joystick->SetInput(_inputVector, true);
    // Reading the joystick back shows whether it took the turn; a refused one must not change the
    // thresholds.
    if (!JoystickController::SameVector(_inputVector, old) &&
        JoystickController::SameVector(_joystick->Input(), _inputVector)) {
        _timeRecord = QuillonGameContext::MovementTimeJoystickRecord;
        _trashHold = QuillonGameContext::MovementPercentJoystickThreshold;
    }
}

}  // namespace Game::Quillon
