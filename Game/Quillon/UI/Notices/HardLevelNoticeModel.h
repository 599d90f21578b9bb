#pragma once

#include "Core/UI/Notices/NoticeModel.h"

namespace Game::Quillon {

// The notice that the level is a hard one.
class HardLevelNoticeModel final : public Core::UI::NoticeModel {
public:
    static constexpr const char* Address = "Game/Quillon/Notices/HardLevelNotice";

    HardLevelNoticeModel() : NoticeModel(Address) {}
};

}  // namespace Game::Quillon
