#pragma once

#include <memory>
#include <string>

#include "Game/DailyQuest/DailyQuestConfig.h"

namespace Core::Analytics {
class QAN;
}
namespace Core::Interface::Profile {
class IProfileManager;
}

namespace Game::DailyQuest {

// The daily quests' analytics: "day", "threshold", "unclaimed" and then the event's own
// properties, in that order.
class DailyQuestTracker {
public:
    DailyQuestTracker(std::shared_ptr<Core::Interface::Profile::IProfileManager> profiles,
                      std::shared_ptr<Core::Analytics::QAN> qan)
        : _profiles(std::move(profiles)), _qan(std::move(qan)) {}

    // The payload form; an empty payload is left out.
    void Track(const std::string& event, const std::string& source, const std::string& payload = {});
    // The quest form.
    void Track(const std::string& event, const QuestConfig& quest, QuestDifficulty difficulty);

private:
    std::shared_ptr<Core::Interface::Profile::IProfileManager> _profiles;
    std::shared_ptr<Core::Analytics::QAN> _qan;
};

}  // namespace Game::DailyQuest
