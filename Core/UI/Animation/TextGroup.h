#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Engine/Scene/Component.h"

namespace Engine::UI {
class Text;
}

namespace Core::UI {

// How a label's length is measured: without its rich-text tags, or every character.
enum class ResizePattern { IgnoreRichText = 0, AllCharacters = 1 };

// One font size for a group of labels: the longest label auto-sizes inside its rect and
// every other label takes the size it found. The others follow only when another label
// becomes the longest. Runs each frame before the canvases are drawn.
class TextGroup final : public Engine::Scene::Component {
public:
    void SetLabels(std::vector<std::shared_ptr<Engine::UI::Text>> labels) { _labels = std::move(labels); }
    const std::vector<std::shared_ptr<Engine::UI::Text>>& Labels() const { return _labels; }
    void SetPattern(ResizePattern pattern) { _pattern = pattern; }
    // Refills the labels with every label on this object or below it, inactive ones too.
    void CollectChildComponents();

    int CurrentIndex() const { return _currentIndex; }
    // Characters of a text by the pattern; throws std::out_of_range for an unknown one.
    static int Measure(std::string_view text, ResizePattern pattern);

    // The check and the copy of one frame.
    void Refresh();

protected:
    void Awake() override;
    void LateUpdate() override { Refresh(); }
    void OnDestroy() override { _labels.clear(); }

private:
    void Check();
    void CopySizes();
    // The largest size within the group's bounds at which the master's text fits its rect.
    int FitMaster(Engine::UI::Text& master) const;

    std::vector<std::shared_ptr<Engine::UI::Text>> _labels;
    ResizePattern _pattern = ResizePattern::IgnoreRichText;
    int _currentIndex = -1;
    float _minSize = 0.f;
    float _maxSize = 0.f;
    int _masterSize = 0;
    bool _isDirty = false;
};

}  // namespace Core::UI
