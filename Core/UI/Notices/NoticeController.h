#pragma once

#include "Core/UI/Notices/NoticeModel.h"
#include "Core/UI/Notices/SingleNoticeController.h"

namespace Core::UI {

// The kit's notices, one at a time.
class NoticeController final : public SingleNoticeController<NoticeModel> {
public:
    NoticeController() : SingleNoticeController("[NoticeController] ShowNext") {}
};

}  // namespace Core::UI
