#pragma once

#include "Core/Common/Base/Disposable.h"

namespace Game::Quillon {

// The piece's rolling sound while it moves: started when the piece sets off, stopped by
// disposing what the start returned. The level's audio provides it.
class IPlayerMoveSound {
public:
    virtual ~IPlayerMoveSound() = default;
    virtual Core::Common::Disposable StartMoveSound() = 0;
};

}  // namespace Game::Quillon
