#pragma once

#include "Core/UI/Notices/NoticeModel.h"
#include "Game/Hint/AbstractHintController.h"

namespace Game::Quillon {

// Shows the encouraging messages, one at a time: a message that comes while one is shown is
// dropped.
class EncouragingNoticeController final : public Game::Hint::AbstractHintController<Core::UI::NoticeModel> {};

}  // namespace Game::Quillon
