#pragma once

#include <memory>
#include <string>

#include "Core/Common/Assets/TemplateReference.h"
#include "Core/Common/Base/RangeInt.h"
#include "Core/Fly/FlyAnimation.h"
#include "Core/Interface/Audio/AudioAsset.h"
#include "Core/Interface/Audio/AudioReference.h"
#include "Core/Json/JsonPolymorphicBase.h"

namespace Core::Fly {

// What flies for an item: the template, its sound, its animation and the range the number
// of projectiles of one pack is clamped to. Documents name the kind ("__type", see FlyJsonTypes).
class IProjectile : public virtual Core::Json::JsonPolymorphicBase {
public:
    virtual ~IProjectile() = default;

    virtual Core::Common::RangeInt Limit() const = 0;
    virtual const Core::Common::TemplateReference& Projectile() const = 0;
    virtual const Core::Interface::Audio::AudioReference& Sound() const = 0;
    virtual const std::shared_ptr<FlyAnimation>& Animation() const = 0;
    // Whether this entry serves the item of that GUID.
    virtual bool Check(const std::string& key) const = 0;
};

}  // namespace Core::Fly
