#pragma once

#include "Core/UI/Notices/NoticeModel.h"
#include "Game/Hint/AbstractHintController.h"

namespace Game::Quillon {

// The level's controller of the trick hint notice, one at a time.
class TrickHintController final : public Game::Hint::AbstractHintController<Core::UI::NoticeModel> {};

}  // namespace Game::Quillon
