#pragma once

#include "Core/UI/Notices/SingleNoticeController.h"
#include "Game/Tutorial/UI/TutorialNoticeModel.h"

namespace Game::Tutorial::UI {

// Tutorial notices, one at a time.
class TutorialNoticeController final : public Core::UI::SingleNoticeController<TutorialNoticeModel> {
public:
    TutorialNoticeController() : SingleNoticeController("[TutorialNoticeController] ShowNext") {}
};

}  // namespace Game::Tutorial::UI
