/*
 * Collects the options of one camera move as plain values, most of them paired with a flag that
 * says whether the player should heed the value or use its own default. The setters return the
 * same object, so a move is written as one chain; nothing runs until it is played.
 */
#pragma once

#include "Engine/Scene/Math.h"
#include "Engine/Tween/Ease.h"

namespace Game::CameraController {

// A scripted camera move, built fluently and played by CameraController::PlayAnimationAsync.
struct CameraAnimation {
    bool UseZoom = false;
    bool UsePosition = false;
    bool UseCustomDuration = false;
    bool UseCustomEase = false;
    Engine::Scene::Vec3 WorldPosition;
    float Zoom = 0.f;
    float CustomDuration = 0.f;
    Engine::Tween::Ease CustomEase = Engine::Tween::Ease::InOutQuad;
    // Has no flag: with 0 the scroll is skipped only when the camera already stands exactly on its
    // target.
    float MinimumFocusDistance = 0.f;

    CameraAnimation& ToPosition(Engine::Scene::Vec3 worldPosition) {
        WorldPosition = worldPosition;
        UsePosition = true;
        return *this;
    }
    CameraAnimation& WithZoom(float zoom) { return WithZoom(true, zoom); }
    // With false nothing is written and an earlier zoom stays, so a caller can pass a condition
    // without breaking the chain.
    CameraAnimation& WithZoom(bool useZoom, float zoom) {
        if (useZoom) {
            Zoom = zoom;
            UseZoom = true;
        }
        return *this;
    }
    CameraAnimation& WithCustomDuration(float duration) { return WithCustomDuration(true, duration); }
    CameraAnimation& WithCustomDuration(bool use, float duration) {
        if (use) {
            CustomDuration = duration;
            UseCustomDuration = true;
        }
        return *this;
    }
    CameraAnimation& WithCustomEase(Engine::Tween::Ease ease) { return WithCustomEase(true, ease); }
    CameraAnimation& WithCustomEase(bool use, Engine::Tween::Ease ease) {
        if (use) {
            CustomEase = ease;
            UseCustomEase = true;
        }
        return *this;
    }
    CameraAnimation& WithMinimumFocusDistance(float distance) {
        MinimumFocusDistance = distance;
        return *this;
    }
};

}  // namespace Game::CameraController
