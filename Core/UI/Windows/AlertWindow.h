/*
 * Ties the shared alert view to AlertWindowModel and adds no behaviour of its own.
 */
#pragma once

#include "Core/UI/Windows/AbstractAlertWindow.h"
#include "Core/UI/Windows/AlertWindowModel.h"

namespace Core::UI {

class AlertWindow final : public AbstractAlertWindow<AlertWindowModel> {};

}  // namespace Core::UI
