#pragma once

#include <type_traits>

#include "Core/UI/Base/UIComponent.h"
#include "Core/UI/Notices/NoticeModel.h"

namespace Core::UI {

// Base of every notice view.
template <class T>
class Notice : public UIComponent<T> {
    static_assert(std::is_base_of_v<NoticeModel, T>, "a notice shows a notice model");
};

}  // namespace Core::UI
