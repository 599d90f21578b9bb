/*
 * Spreads one colour over nested groups, labels and images that are still alive. Animate feeds
 * blended colours into the same Set, and Set calls itself on nested groups, so a change at the top
 * reaches the whole nesting. The three lists come either from the setters, which replace them, or
 * from AutoPickUp.
 */
#include "Core/UI/Animation/ColorGroup.h"

#include "Engine/Scene/GameObject.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace Core::UI {

using Engine::Scene::Color;

void ColorGroup::SetGroups(const std::vector<std::shared_ptr<ColorGroup>>& groups) {
    _groups.assign(groups.begin(), groups.end());
}

void ColorGroup::SetTexts(const std::vector<std::shared_ptr<Engine::UI::Text>>& texts) {
    _texts.assign(texts.begin(), texts.end());
}

void ColorGroup::SetImages(const std::vector<std::shared_ptr<Engine::UI::Image>>& images) {
    _images.assign(images.begin(), images.end());
}

void ColorGroup::Set(Color color) {
    for (const auto& weak : _groups) {
        auto group = weak.lock();
        // Skips itself, as a group found in its own list would recurse without end.
        if (Engine::Scene::IsAlive(group) && group.get() != this) group->Set(color);
    }
    // The engine's graphics redraw from their colour each frame: nothing else to mark dirty.
    for (const auto& weak : _texts) {
        auto text = weak.lock();
        if (Engine::Scene::IsAlive(text)) text->SetColor(color);
    }
    for (const auto& weak : _images) {
        auto image = weak.lock();
        if (Engine::Scene::IsAlive(image)) image->SetColor(color);
    }
}

void ColorGroup::Animate(Color from, Color to, float duration) {
    std::weak_ptr<ColorGroup> weak = SharedFromThis<ColorGroup>();
    Engine::Tween::Tweens::FromTo<float>(
        [weak, from, to](float value) {
            auto self = weak.lock();
            if (!Engine::Scene::IsAlive(self)) return;
            // An ease that runs past 0 or 1 cannot push the colour beyond its ends; halfway from
            // 0.2 to 1 gives 0.6.
            const float t = Engine::Scene::Mathf::Clamp01(value);
            self->Set(Color{from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
                            from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t});
        },
        0.f, 1.f, duration);
}

void ColorGroup::AutoPickUp() {
    _groups.clear();
    // The search may return this group too, so it is left out.
    for (auto& group : GetComponentsInChildren<ColorGroup>(true))
        if (group.get() != this) _groups.push_back(group);
    auto texts = GetComponentsInChildren<Engine::UI::Text>(true);
    _texts.assign(texts.begin(), texts.end());
    auto images = GetComponentsInChildren<Engine::UI::Image>(true);
    _images.assign(images.begin(), images.end());
}

}  // namespace Core::UI
