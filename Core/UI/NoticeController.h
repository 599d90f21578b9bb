#pragma once

#include "Core/UI/NoticeModel.h"
#include "Core/UI/SingleNoticeController.h"

namespace Core::UI {

// The kit's notices, one at a time.
class NoticeController final : public SingleNoticeController<NoticeModel> {
public:
    NoticeController() : SingleNoticeController("[NoticeController] ShowNext") {}
};

}  // namespace Core::UI
