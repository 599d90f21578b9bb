#pragma once

#include <memory>
#include <string>

#include "Engine/Render/Sprite.h"

namespace Game::Quillon::LevelEditor {

// A flat silhouette drawn at run time: "Circle", "Rounded", "Diamond", "Star" or "Ring" in
// a fill and a rim colour (#RRGGBB). No shape is no icon.
struct EditorIcon {
    std::string Shape;
    std::string Fill = "#FFFFFF";
    std::string Rim = "#FFFFFF";

    bool IsEmpty() const { return Shape.empty(); }
    // Null for no shape; an unknown shape fails with invalid_argument. Drawn once
    // per distinct icon and shared.
    std::shared_ptr<Engine::Render::Sprite> GetSprite() const;

    template <class V>
    void Describe(V& v) {
        v("Shape", Shape);
        v("Fill", Fill);
        v("Rim", Rim);
    }
};

}  // namespace Game::Quillon::LevelEditor
