#pragma once

#include <string>
#include <vector>

#include "Core/Common/Assets/TemplateReference.h"

namespace Game::Quillon {

// The encouraging messages of a level: their notice template, the localisation keys to pick
// from and the counts of progress that trigger one.
class EncouragingMessagesConfig {
public:
    Core::Common::TemplateReference NoticeTemplate;
    std::vector<std::string> Messages;
    int TriggerGoods = 0;
    int TriggerGoals = 0;

    template <class V>
    void Describe(V& v) {
        v("NoticeTemplate", NoticeTemplate);
        v("Messages", Messages);
        v("TriggerGoods", TriggerGoods);
        v("TriggerGoals", TriggerGoals);
    }
};

}  // namespace Game::Quillon
