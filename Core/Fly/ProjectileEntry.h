#pragma once

#include <algorithm>
#include <memory>
#include <utility>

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

private:
    int _limitMin = 1;
    int _limitMax = 1;
    std::shared_ptr<FlyAnimation> _animation;
    Core::Common::TemplateReference _projectile;
    Core::Interface::Audio::AudioReference _sound;
};

}  // namespace Core::Fly
