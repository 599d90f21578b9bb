#include "Core/Common/Device/Constants.h"

namespace Core::Common {

// The only translation unit that reads GAME_ADMIN: every other object is the same in an
// admin build and in a player's build of the same flags.
bool Constants::Admin() {
#ifdef GAME_ADMIN
    return true;
#else
    return false;
#endif
}

}  // namespace Core::Common
