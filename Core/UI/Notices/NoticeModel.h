#pragma once

#include <string>
#include <utility>

#include "Core/UI/Base/UIModel.h"

namespace Core::UI {

// Base of every notice's model; notices stay on the UI layer.
class NoticeModel : public UIModel {
protected:
    explicit NoticeModel(std::string viewAddress) : UIModel(std::move(viewAddress)) {}
};

}  // namespace Core::UI
