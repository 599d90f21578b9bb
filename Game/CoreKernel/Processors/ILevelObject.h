#pragma once

#include "Game/CoreKernel/Processors/ObjectData/LevelObjectType.h"

namespace Game::CoreKernel::Processors {

// A board object as the processing kit names it.
class ILevelObject {
public:
    virtual ~ILevelObject() = default;
    virtual int ID() const = 0;
    virtual ObjectData::LevelObjectType ObjectType() const = 0;
};

}  // namespace Game::CoreKernel::Processors
