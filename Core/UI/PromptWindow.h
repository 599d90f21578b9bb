/*
 * Binds the shared alert window to the prompt's model, adding nothing else.
 */
#pragma once

#include "Core/UI/AbstractAlertWindow.h"
#include "Core/UI/PromptWindowModel.h"

namespace Core::UI {

class PromptWindow final : public AbstractAlertWindow<PromptWindowModel> {};

}  // namespace Core::UI
