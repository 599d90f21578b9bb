#pragma once

#include "Core/UI/Notices/NoticeModel.h"
#include "Game/Hint/AbstractHintController.h"

namespace Game::Quillon {

// Shows the in-level tutorials' hint notices (top and bottom hints, the swipe hint), one at a
// time.
class CoreTutorialHintController final : public Game::Hint::AbstractHintController<Core::UI::NoticeModel> {};

}  // namespace Game::Quillon
