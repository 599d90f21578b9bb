#pragma once

#include <typeinfo>

#include "Game/CoreKernel/Tricks/TrickConfigData.h"

namespace Game::CoreKernel::Tricks {

// The trick data of one handler class; a game derives one concrete class per trick from it.
template <class THandler>
class GenericTrickConfigData : public TrickConfigData {
public:
    const std::type_info& HandlerType() const override { return typeid(THandler); }
};

}  // namespace Game::CoreKernel::Tricks
