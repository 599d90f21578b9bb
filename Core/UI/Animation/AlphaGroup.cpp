/*
 * Pushes one alpha value into sprites, labels and following groups, and on down through their own
 * followers. SetAlpha does the pushing; the tween of AnimateAlpha, the enabling of a follower and
 * the late tick end in it. A follower enters its parent's list when enabled and leaves it when
 * disabled, so the links change with the active state of the objects. _alphaValue is the wanted
 * alpha, _alpha the one last applied.
 */
#include "Core/UI/Animation/AlphaGroup.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Text.h"

namespace Core::UI {

namespace {

// The per-frame components' approximate equality.
bool Approximately(float a, float b) {
    // The tolerance grows with the values, so 0.5 against 0.8 differs while rounding noise around
    // 0.8, under about 0.0000008, does not. The denormal term keeps it above zero when both are 0,
    // as the comparison is strict.
    const float tolerance = std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)),
                                     8.f * std::numeric_limits<float>::denorm_min());
    return std::fabs(a - b) < tolerance;
}

}  // namespace

void AlphaGroup::SetSpriteRenderers(
    const std::vector<std::shared_ptr<Engine::Render::SpriteRenderer>>& sprites) {
    _sprites.assign(sprites.begin(), sprites.end());
}

void AlphaGroup::SetTexts(const std::vector<std::shared_ptr<Engine::UI::Text>>& texts) {
    _texts.assign(texts.begin(), texts.end());
}

void AlphaGroup::SetAlpha(float value) {
    _alphaValue = _alpha = value;
    for (const auto& weak : _sprites) {
        auto sprite = weak.lock();
        if (!Engine::Scene::IsAlive(sprite)) continue;
        auto color = sprite->GetColor();
        color.a = value;
        sprite->SetColor(color);
    }
    for (const auto& weak : _texts) {
        auto text = weak.lock();
        if (Engine::Scene::IsAlive(text)) text->SetAlpha(value);
    }
    // A copy: a child may leave while it is set.
    auto children = _children;
    for (const auto& weak : children) {
        auto child = weak.lock();
        if (Engine::Scene::IsAlive(child)) child->SetAlpha(child->ParentAlpha.Evaluate(value));
    }
}

void AlphaGroup::AnimateAlpha(float from, float to, float duration) {
    SetAlpha(from);
    if (auto running = std::move(_alphaAnimation)) running->Kill(false);
    // The tween holds the group weakly, so a running fade does not keep a destroyed group alive.
    std::weak_ptr<AlphaGroup> weak = SharedFromThis<AlphaGroup>();
    _alphaAnimation = Engine::Tween::Tweens::FromTo<float>(
                          [weak](float value) {
                              auto self = weak.lock();
                              if (Engine::Scene::IsAlive(self)) self->SetAlpha(value);
                          },
                          from, to, duration)
                          ->SetEase(AlphaAnimationEasing);
}

void AlphaGroup::OnEnable() {
    if (!SyncWithParent) return;
    auto parentTransform = GetTransform()->Parent();
    if (!parentTransform) return;
    // The search starts at the parent's object, so a group never finds itself.
    auto parent = parentTransform->GetGameObject()->GetComponentInParent<AlphaGroup>();
    if (!parent) return;
    _parent = parent;
    parent->_children.push_back(SharedFromThis<AlphaGroup>());
    SetAlpha(ParentAlpha.Evaluate(parent->Alpha()));
}

void AlphaGroup::OnDisable() {
    auto parent = _parent.lock();
    _parent.reset();
    if (!parent) return;
    auto& siblings = parent->_children;
    siblings.erase(std::remove_if(siblings.begin(), siblings.end(),
                                  [this](const std::weak_ptr<AlphaGroup>& child) {
                                      auto live = child.lock();
                                      // Expired entries go out together with this group.
                                      return !live || live.get() == this;
                                  }),
                   siblings.end());
}

void AlphaGroup::LateUpdate() {
    if (UpdateEveryFrame || !Approximately(_alphaValue, _alpha)) SetAlpha(_alphaValue);
}

void AlphaGroup::OnDestroy() {
    if (auto running = std::move(_alphaAnimation)) running->Kill(false);
}

}  // namespace Core::UI
