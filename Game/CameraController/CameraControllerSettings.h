#pragma once

#include "Core/Json/JsonConverterVector2.h"
#include "Engine/Scene/Math.h"

namespace Game::CameraController {

// The camera's tuning, stored under the asset's underscore keys.
struct CameraControllerSettings {
    // Screen pixels of last-frame motion below which a released drag does not glide.
    float PixelDragThreshold = 10.f;
    float ZoomDecelerationRate = 0.01f;
    float ZoomMinOrthographicSize = 3.84f;
    float ZoomMaxOrthographicSize = 19.2f;
    float ZoomMinPadding = 1.f;
    float ZoomMaxPadding = 1.f;
    float ScrollDecelerationRate = 0.01f;
    Engine::Scene::Vec2 ScrollMinPadding{2.f, 2.f};
    Engine::Scene::Vec2 ScrollMaxPadding{2.f, 2.f};
    // Edge auto-scroll speed, world units per second.
    float AutoscrollSpeed = 0.f;
    // Whether a released drag glides on and springs back.
    bool SplineScroll = false;

    template <class V>
    void Describe(V& v) {
        v("_pixelDragThreshold", PixelDragThreshold);
        v("_zoomDecelerationRate", ZoomDecelerationRate);
        v("_zoomMinOrthographicSize", ZoomMinOrthographicSize);
        v("_zoomMaxOrthographicSize", ZoomMaxOrthographicSize);
        v("_zoomMinPadding", ZoomMinPadding);
        v("_zoomMaxPadding", ZoomMaxPadding);
        v("_scrollDecelerationRate", ScrollDecelerationRate);
        v("_scrollMinPadding", ScrollMinPadding, Core::Json::JsonConverterVector2());
        v("_scrollMaxPadding", ScrollMaxPadding, Core::Json::JsonConverterVector2());
        v("_autoscrollSpeed", AutoscrollSpeed);
        v("_splineScroll", SplineScroll);
    }
};

}  // namespace Game::CameraController
