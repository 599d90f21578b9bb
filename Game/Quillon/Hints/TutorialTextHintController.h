#pragma once

#include "Core/UI/Notices/NoticeModel.h"
#include "Game/Hint/AbstractHintController.h"

namespace Game::Quillon {

// Shows the in-level tutorials' top and bottom text hints, one at a time. It stands beside
// the swipe hint's controller: the levels that teach a swipe put their words on screen with
// it (level 1's "Swipe to steer the cleaner" under the arrow, level 3's hint over the
// checkpoints' arrows). A level scene without it shows text hints through the swipe hint's
// controller, one notice for both.
class TutorialTextHintController final : public Game::Hint::AbstractHintController<Core::UI::NoticeModel> {};

}  // namespace Game::Quillon
