#pragma once

#include "Core/Json/JsonPolymorphicBase.h"

namespace Game::Tutorial {

// Marker of extra progress a script may keep in its tutorial record, written with "__type"
// (its class name, which must be registered). The framework defines no kind of its own.
class ITutorialCustomRecord : public virtual Core::Json::JsonPolymorphicBase {
public:
    ~ITutorialCustomRecord() override = default;
};

}  // namespace Game::Tutorial
