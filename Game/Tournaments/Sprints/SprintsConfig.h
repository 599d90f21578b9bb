/*
 * Holds the settings of a sprint tournament and binds them to their data keys. A visitor passed to
 * Describe receives each key with a reference to its field, and the getters hand the values out
 * afterwards. SprintsConfig owns the sprint's balance and visual by value and returns them from
 * the base's virtual getters, so code that knows just TournamentConfig works on the same objects
 * as code that uses the sprint's own getters.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Core/Common/Time/Period.h"
#include "Core/Interface/Notifications/NotificationData.h"
#include "Core/Interface/Requirements/IRequirement.h"
#include "Core/Json/JsonPolymorphConverter.h"
#include "Game/Tournaments/TournamentConfig.h"
#include "Game/Tournaments/TriggerTournamentController.h"

namespace Game::Tournaments::Sprints {

// A race's balance: the tournament's, and the score that finishes it.
class SprintsBalance final : public TournamentBalance {
public:
    template <class V>
    void Describe(V& v) {
        // The base's fields go through the same visitor, so they share one level with MaxScore.
        TournamentBalance::Describe(v);
        v("MaxScore", _maxScore);
    }
    std::int32_t MaxScore() const { return _maxScore; }

private:
    // Stays 0 until a visitor writes it; no range is checked here.
    std::int32_t _maxScore = 0;
};

// A race's looks: its windows, the home widget and where it goes, the state that hands out
// the result and how long a result is still paid.
class SprintsVisual final : public TournamentVisual {
public:
    template <class V>
    void Describe(V& v) {
        TournamentVisual::Describe(v);
        v("Widget", _widget);
        v("Welcome", _welcome);
        v("Info", _info);
        v("WidgetRoot", _widgetRoot);
        v("ResultState", _resultState);
        v("ResultPeriod", _resultPeriod);
    }
    const std::string& Widget() const { return _widget; }
    const std::string& Welcome() const { return _welcome; }
    const std::string& Info() const { return _info; }
    const std::string& WidgetRoot() const { return _widgetRoot; }
    const std::string& ResultState() const { return _resultState; }
    Core::Common::Period ResultPeriod() const { return _resultPeriod; }

private:
    std::string _widget;
    std::string _welcome;
    std::string _info;
    std::string _widgetRoot;
    std::string _resultState;
    // This default holds unless a visitor writes another period.
    Core::Common::Period _resultPeriod = Core::Common::Period::D14;
};

// Trigger settings whose controller is the sprints' own.
class SprintsSettings final : public TriggerTournamentSettings {
public:
    static constexpr const char* Controller = "TournamentSprintsController";
    // Overriding the type name is all this class adds; the trigger settings themselves come from
    // the base.
    std::string ControllerType() const override { return Controller; }
};

// A sprint tournament: the cooldown between runs, the unlock and the reminders.
class SprintsConfig final : public TournamentConfig {
public:
    template <class V>
    void Describe(V& v) {
        // The balance and the visual are bound below to the sprint's own members, so their extra
        // keys, such as MaxScore and ResultPeriod, are described along with the base's.
        DescribeRun(v);
        v("_balance", _sprintsBalance);
        v("_visual", _sprintsVisual);
        v("_sprintsCooldown", _sprintsCooldown);
        v("_coreLevelToUnlock", _coreLevelToUnlock);
        // The field is a pointer to an interface, so the polymorphic converter has to settle the
        // concrete type.
        v("_unlockRequirement", _unlockRequirement, Core::Json::Polymorph);
        v("_notifications", _notifications);
    }

    std::string ModelType() const override { return "SprintsModel"; }
    const TournamentBalance& Balance() const override { return _sprintsBalance; }
    // Writes through this reference land in the object that Sprints() returns.
    TournamentBalance& Balance() override { return _sprintsBalance; }
    const TournamentVisual& Visual() const override { return _sprintsVisual; }
    TournamentVisual& Visual() override { return _sprintsVisual; }
    // The same object as Balance(), in its concrete type, so MaxScore is reachable without a cast.
    const SprintsBalance& Sprints() const { return _sprintsBalance; }
    const SprintsVisual& SprintsLook() const { return _sprintsVisual; }

    std::int64_t SprintsCooldown() const { return _sprintsCooldown; }
    std::int32_t CoreLevelToUnlock() const { return _coreLevelToUnlock; }
    const std::shared_ptr<Core::Interface::Requirements::IRequirement>& UnlockRequirement() const {
        return _unlockRequirement;
    }
    // The first row of the id, compared exactly; null without one.
    const Core::Interface::Notifications::NotificationData* GetNotification(const std::string& id) const;

private:
    SprintsBalance _sprintsBalance;
    SprintsVisual _sprintsVisual;
    std::int64_t _sprintsCooldown = 0;
    std::int32_t _coreLevelToUnlock = 0;
    // Null until a requirement is read, so check it before use.
    std::shared_ptr<Core::Interface::Requirements::IRequirement> _unlockRequirement;
    // GetNotification returns pointers into this vector: they last no longer than the config, and
    // refilling the list can leave them dangling.
    std::vector<Core::Interface::Notifications::NotificationData> _notifications;
};

}  // namespace Game::Tournaments::Sprints
