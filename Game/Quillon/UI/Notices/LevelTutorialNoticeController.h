#pragma once

#include "Core/UI/Notices/NoticeModel.h"
#include "Game/Hint/AbstractHintController.h"

namespace Game::Quillon {

// The level's tutorial notice controller: notices one at a time, as the hint controllers.
class LevelTutorialNoticeController final : public Game::Hint::AbstractHintController<Core::UI::NoticeModel> {
};

}  // namespace Game::Quillon
