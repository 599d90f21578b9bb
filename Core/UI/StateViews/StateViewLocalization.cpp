/*
 * Passes the chosen look's key to the label, which looks its text up again.
 */
#include "Core/UI/StateViews/StateViewLocalization.h"

namespace Core::UI {

void StateViewLocalization::Apply(Core::Localization::LocalizationModule& target,
                                  const StateViewLocalizationData& data) {
    target.UpdateKey(data.Key);
}

}  // namespace Core::UI
