#pragma once

#include <string>
#include <vector>

#include "Core/Common/Assets/SpriteAtlasManager.h"
#include "Core/Json/JsonTypeName.h"

namespace Core::Common {

// Serves atlas requests for the atlases it knows.
class IAtlasProvider {
public:
    virtual ~IAtlasProvider() = default;

    virtual const std::string& ID() const = 0;
    virtual bool CanProvide(const std::string& atlas) const = 0;
    // Answers one request.
    virtual void Provide(const std::string& atlas, SpriteAtlasManager::AtlasCallback callback) = 0;
    // Answers several requests for the same atlas, in list order.
    virtual void Provide(const std::string& atlas,
                         std::vector<SpriteAtlasManager::AtlasCallback> callbacks) = 0;

    // The provider's text in the log.
    virtual std::string ToString() const { return Core::Json::JsonTypeName::Of(typeid(*this)); }
};

}  // namespace Core::Common
