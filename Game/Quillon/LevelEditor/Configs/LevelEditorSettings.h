/*
 * Holds plain editor settings whose member defaults stand until a visitor passed to Describe
 * replaces them, and which the camera set-up then reads.
 */
#pragma once

#include <string>

#include "Core/Json/JsonConverterVector3.h"
#include "Engine/Scene/Math.h"

namespace Game::Quillon::LevelEditor {

// Where the editor camera starts and may go, and the board's root view.
struct LevelEditorSettings {
    float CameraZoom = 7.f;
    std::string LevelEditorView;
    // The camera set-up takes x and y of both corners as limits but the depth from the minimum's z
    // alone.
    Engine::Scene::Vec3 MinWorldPosition{-12.f, -16.f, -10.f};
    Engine::Scene::Vec3 MaxWorldPosition{12.f, 8.f, -10.f};
    // With extents as half sizes, y runs from -4 - 12 = -16 to -4 + 12 = 8, matching the default
    // position limits.
    Engine::Scene::Vec3 BoundsCenter{0.f, -4.f, 0.f};
    Engine::Scene::Vec3 BoundsExtents{12.f, 12.f, 0.f};

    template <class V>
    void Describe(V& v) {
        v("CameraZoom", CameraZoom);
        v("LevelEditorView", LevelEditorView);
        v("MinWorldPosition", MinWorldPosition, Core::Json::JsonConverterVector3());
        v("MaxWorldPosition", MaxWorldPosition, Core::Json::JsonConverterVector3());
        v("BoundsCenter", BoundsCenter, Core::Json::JsonConverterVector3());
        v("BoundsExtents", BoundsExtents, Core::Json::JsonConverterVector3());
    }
};

}  // namespace Game::Quillon::LevelEditor
