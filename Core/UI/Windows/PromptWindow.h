/*
 * Gives the shared alert window the prompt's model and adds nothing else.
 */
#pragma once

#include "Core/UI/Windows/AbstractAlertWindow.h"
#include "Core/UI/Windows/PromptWindowModel.h"

namespace Core::UI {

class PromptWindow final : public AbstractAlertWindow<PromptWindowModel> {};

}  // namespace Core::UI
