/*
 * Names the alert window type over the plain AlertWindowModel, adding nothing.
 */
#pragma once

#include "Core/UI/AbstractAlertWindow.h"
#include "Core/UI/AlertWindowModel.h"

namespace Core::UI {

class AlertWindow final : public AbstractAlertWindow<AlertWindowModel> {};

}  // namespace Core::UI
