#pragma once

#include <string>
#include <utility>

#include "Core/UI/Base/UIModel.h"

namespace Core::UI {

// Base of every window's model; windows stay on the UI layer unless the model moves them.
class WindowModel : public UIModel {
protected:
    explicit WindowModel(std::string viewAddress) : UIModel(std::move(viewAddress)) {}
};

}  // namespace Core::UI
