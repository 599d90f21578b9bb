#pragma once

#include "Core/UI/Notices/NoticeModel.h"

namespace Game::Quillon {

// The countdown before play starts or goes on.
class CountdownNoticeModel final : public Core::UI::NoticeModel {
public:
    static constexpr const char* Address = "Game/Quillon/Notices/CountdownNotice";

    CountdownNoticeModel() : NoticeModel(Address) {}
};

}  // namespace Game::Quillon
