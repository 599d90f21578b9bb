#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Core/Interface/Notifications/NotificationData.h"
#include "Game/Battlepass/BattlepassConfig.h"
#include "Game/Battlepass/BattlepassRecord.h"

namespace Game::Battlepass {

// The game's pass looks: the global level its locked widget counts down to.
class BattlepassGlobalVisual final : public BattlepassVisual {
public:
    template <class V>
    void Describe(V& v) {
        BattlepassVisual::Describe(v);
        v("LevelsToUnlock", _levelsToUnlock);
    }
    std::int32_t LevelsToUnlock() const { return _levelsToUnlock; }

private:
    std::int32_t _levelsToUnlock = 0;
};

// The game's pass: run by the game's model, with its notification rows.
class BattlepassGlobalConfig final : public BattlepassConfig {
public:
    template <class V>
    void Describe(V& v) {
        BattlepassConfig::Describe(v);
        v("Notifications", _notifications);
    }
    std::string ModelType() const override { return "BattlepassGlobalModel"; }

    // The first row with exactly this id, or null.
    const Core::Interface::Notifications::NotificationData* GetNotification(std::string_view id) const;
    std::vector<Core::Interface::Notifications::NotificationData>& Notifications() { return _notifications; }
    // The visual when it is the game's, or null.
    const BattlepassGlobalVisual* GlobalVisual() const;

    // As BattlepassConfig::FromJson, for the game's pass.
    static std::shared_ptr<BattlepassGlobalConfig> FromJson(std::string_view text);

private:
    std::vector<Core::Interface::Notifications::NotificationData> _notifications;
};

// What the game's pass remembers in its run record: the level of its last automatic display,
// how far each view has animated, and when its start notification is due.
class BattlepassGlobalData final : public BattlepassData {
public:
    template <class V>
    void Describe(V& v) {
        v("LevelAutoShow", _levelAutoShow);
        v("VisualScore", _visualScore);
        v("WidgetVisualScore", _widgetVisualScore);
        v("PaidVisual", _paidVisual);
        v("StartNotificationTime", _startNotificationTime);
    }
    std::int32_t LevelAutoShow() const { return _levelAutoShow; }
    std::int32_t VisualScore() const { return _visualScore; }
    std::int32_t WidgetVisualScore() const { return _widgetVisualScore; }
    bool PaidVisual() const { return _paidVisual; }
    std::int64_t StartNotificationTime() const { return _startNotificationTime; }
    void SetLevelAutoShow(std::int32_t value) { Set(_levelAutoShow, value); }
    void SetVisualScore(std::int32_t value) { Set(_visualScore, value); }
    void SetWidgetVisualScore(std::int32_t value) { Set(_widgetVisualScore, value); }
    void SetPaidVisual(bool value) { Set(_paidVisual, value); }
    void SetStartNotificationTime(std::int64_t value) { Set(_startNotificationTime, value); }

private:
    std::int32_t _levelAutoShow = -1;
    std::int32_t _visualScore = 0;
    std::int32_t _widgetVisualScore = 0;
    bool _paidVisual = false;
    std::int64_t _startNotificationTime = 0;
};

}  // namespace Game::Battlepass
