#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Core/Fly/IProjectile.h"

namespace Core::Fly {

// The fields every projectile entry shares; the kinds differ in which items they serve.
class ProjectileEntry : public IProjectile {
public:
    Core::Common::RangeInt Limit() const override { return {_limitMin, _limitMax}; }
    const Core::Common::TemplateReference& Projectile() const override { return _projectile; }
    const Core::Interface::Audio::AudioReference& Sound() const override { return _sound; }
    const std::shared_ptr<FlyAnimation>& Animation() const override { return _animation; }

    // Both ends are at least 1.
    void SetLimit(int min, int max) {
        _limitMin = std::max(1, min);
        _limitMax = std::max(1, max);
    }
    void SetProjectile(Core::Common::TemplateReference projectile) { _projectile = std::move(projectile); }
    void SetSound(Core::Interface::Audio::AudioReference sound) { _sound = std::move(sound); }
    void SetAnimation(std::shared_ptr<FlyAnimation> animation) { _animation = std::move(animation); }

    // The animation is named ("Animation": "Reward"): a read gives a chain of that name without
    // legs, which ProjectileConfig::ResolveAnimations replaces with the configured one.
    template <class V>
    void Describe(V& v) {
        v("LimitMin", _limitMin);
        v("LimitMax", _limitMax);
        std::string animation = _animation ? _animation->Name() : std::string();
        v("Animation", animation);
        v("Projectile", _projectile);
        v("Sound", _sound);
        if constexpr (V::IsReading) {
            SetLimit(_limitMin, _limitMax);
            _animation = animation.empty()
                             ? nullptr
                             : std::make_shared<FlyAnimation>(std::move(animation),
                                                              std::vector<std::shared_ptr<IFlyProcessor>>{});
        }
    }

private:
    int _limitMin = 1;
    int _limitMax = 1;
    std::shared_ptr<FlyAnimation> _animation;
    Core::Common::TemplateReference _projectile;
    Core::Interface::Audio::AudioReference _sound;
};

}  // namespace Core::Fly
