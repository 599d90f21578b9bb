#pragma once

namespace Game::TouchInputController {

// Thresholds of the gestures; times in real seconds, distances relative to the screen.
struct TouchInputSettings {
    // A press held longer is a long tap.
    float ClickDurationThreshold = 0.7f;
    // The longest time between two releases for the second click to be a double click.
    float DoubleClickDurationThreshold = 0.5f;
    float TiltMoveDotThreshold = 0.7f;
    float TiltHorizontalDotThreshold = 0.5f;
    float DragStartDistanceThresholdRelative = 0.05f;
    bool LongTapStartsDrag = true;
    // Read by the owners of the input; the controller does not zoom.
    float MouseWheelZoomPerScroll = 1.f;

    template <class V>
    void Describe(V& v) {
        v("_clickDurationThreshold", ClickDurationThreshold);
        v("_doubleClickDurationThreshold", DoubleClickDurationThreshold);
        v("_tiltMoveDotThreshold", TiltMoveDotThreshold);
        v("_tiltHorizontalDotThreshold", TiltHorizontalDotThreshold);
        v("_dragStartDistanceThresholdRelative", DragStartDistanceThresholdRelative);
        v("_longTapStartsDrag", LongTapStartsDrag);
        v("_mouseWheelZoomPerScroll", MouseWheelZoomPerScroll);
    }
};

}  // namespace Game::TouchInputController
