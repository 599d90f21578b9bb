#pragma once

#include "Core/Common/Scene/InputBlock.h"

namespace Core::Transitions {

using InputBlock = Core::Common::InputBlock;

}  // namespace Core::Transitions
