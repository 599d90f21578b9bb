/*
 * Holds a campaign's settings as plain data: a config owns segments, a segment owns an ordered
 * list of checkpoints, and a checkpoint carries its win count and reward. Describe hands each
 * field with its key to whatever visitor it is given, and a field the visitor leaves alone keeps
 * the default set at its declaration. Outside Describe the types offer read access only, so the
 * model can keep a pointer to a segment while the config lives. The loadable asset wraps the
 * settings and names the profile, record and model classes that belong to them.
 */
#pragma once

#include <climits>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Interface/Requirements/IRequirement.h"
#include "Core/Json/JsonPolymorphConverter.h"
#include "Core/Rewards/Reward.h"
#include "Game/LoadableContent/LCConfig.h"

namespace Game::Winstreak {

// One rung of a ladder: the wins it takes from the previous one and what passing it grants.
class CheckpointData {
public:
    // Counted from the previous checkpoint, not from the foot of the ladder: with 3, 5 and 7, the
    // third is passed after 15 wins.
    int WinCount() const { return _winCount; }
    const std::string& Icon() const { return _icon; }
    // May be null; the model then grants an empty reward in its place.
    const std::shared_ptr<Core::Rewards::Reward>& Rewards() const { return _rewards; }

    template <class V>
    void Describe(V& v) {
        // The strings are the keys of the stored data, so they have to change together with the
        // bundles.
        v("_winCount", _winCount);
        v("_icon", _icon);
        v("_rewards", _rewards);
    }

private:
    // A count left at 0 is refused by Problem, since the model divides the streak by it.
    int _winCount = 0;
    std::string _icon;
    std::shared_ptr<Core::Rewards::Reward> _rewards;
};

// One ladder and the players it is meant for.
class WinstreakBalanceSegment {
public:
    const std::string& Id() const { return _id; }
    // Tested when the model picks a ladder; if several segments pass, the last one in the list is
    // taken.
    const std::shared_ptr<Core::Interface::Requirements::IRequirement>& Requirement() const {
        return _requirement;
    }
    // The order matters: the record stores a checkpoint as an index into this list.
    const std::vector<CheckpointData>& Checkpoints() const { return _checkpoints; }

    template <class V>
    void Describe(V& v) {
        v("_id", _id);
        // The field is an interface, so the data has to tell which concrete requirement to create.
        v("_requirement", _requirement, Core::Json::Polymorph);
        v("_checkpoints", _checkpoints);
    }

private:
    std::string _id;
    std::shared_ptr<Core::Interface::Requirements::IRequirement> _requirement;
    std::vector<CheckpointData> _checkpoints;
};

// The campaign's settings as its bundle carries them.
class WinstreakConfig {
public:
    const std::string& Widget() const { return _widget; }
    const std::string& WidgetRoot() const { return _widgetRoot; }
    const std::string& WelcomeWindow() const { return _welcomeWindow; }
    const std::string& MainWindow() const { return _mainWindow; }
    const std::string& InfoWindow() const { return _infoWindow; }
    // Name of the game state in which the model registers its widget again and tries the
    // introduction.
    const std::string& ResultState() const { return _resultState; }
    const std::shared_ptr<Core::Interface::Requirements::IRequirement>& UnlockRequirement() const {
        return _unlockRequirement;
    }
    int CoreLevelToUnlock() const { return _coreLevelToUnlock; }
    // How long after the campaign's main end unclaimed rewards are still paid, in the unit of the
    // record's clock.
    std::int64_t StoreResultsDuration() const { return _storeResultsDuration; }
    int CheckPointsPassedForNotification() const { return _checkPointsPassedForNotification; }
    // Starting value of the model's own flag: when true a loss costs only the current streak, when
    // false the climb restarts at checkpoint 0.
    bool SaveOnCheckpoints() const { return _saveOnCheckpoints; }
    // These three texts serve the reward paid at the campaign's end; a single claim uses constants
    // in the model.
    const std::string& RewardScreenHeader() const { return _rewardScreenHeader; }
    const std::string& RewardScreenDescription() const { return _rewardScreenDescription; }
    const std::string& RewardScreenFooter() const { return _rewardScreenFooter; }
    const std::vector<WinstreakBalanceSegment>& Segments() const { return _segments; }

    // The segment of that id, else the first one; null without segments.
    const WinstreakBalanceSegment* GetSegment(const std::string& id) const;
    // Why the ladders cannot be climbed (a checkpoint that needs no win, a segment without
    // checkpoints, no segment at all); empty when they can.
    std::optional<std::string> Problem() const;

    template <class V>
    void Describe(V& v) {
        v("_widget", _widget);
        v("_widgetRoot", _widgetRoot);
        v("_welcomeWindow", _welcomeWindow);
        v("_mainWindow", _mainWindow);
        v("_infoWindow", _infoWindow);
        v("_resultState", _resultState);
        v("_unlockRequirement", _unlockRequirement, Core::Json::Polymorph);
        v("_coreLevelToUnlock", _coreLevelToUnlock);
        v("_storeResultsDuration", _storeResultsDuration);
        v("_checkPointsPassedForNotification", _checkPointsPassedForNotification);
        v("_saveOnCheckpoints", _saveOnCheckpoints);
        v("_rewardScreenHeader", _rewardScreenHeader);
        v("_rewardScreenDescription", _rewardScreenDescription);
        v("_rewardScreenFooter", _rewardScreenFooter);
        v("_segments", _segments);
    }

private:
    std::string _widget;
    std::string _widgetRoot;
    std::string _welcomeWindow;
    std::string _mainWindow;
    std::string _infoWindow;
    std::string _resultState;
    std::shared_ptr<Core::Interface::Requirements::IRequirement> _unlockRequirement;
    int _coreLevelToUnlock = 0;
    std::int64_t _storeResultsDuration = 0;
    int _checkPointsPassedForNotification = 1;
    bool _saveOnCheckpoints = true;
    std::string _rewardScreenHeader = "rewardScreen.tournament.header";
    std::string _rewardScreenDescription = "rewardScreen.winstreak.desc";
    std::string _rewardScreenFooter = "rewardScreen.action";
    std::vector<WinstreakBalanceSegment> _segments;
};

// The config asset of a "Winstreak" campaign.
class LoadableWinstreakConfig final : public Game::LoadableContent::LCConfig {
public:
    std::string ProfileType() const override { return "WinstreakProfile"; }
    // The record and model names must equal those the installer registers with ContentFactory.
    std::string RecordType() const override { return "LoadableWinstreakRecord"; }
    std::string ModelType() const override { return "WinstreakModel"; }

    const WinstreakConfig& Config() const { return _config; }

    template <class V>
    void Describe(V& v) {
        // The common fields sit at the top level of the asset, the campaign's own ones under
        // "_config".
        LCConfig::Describe(v);
        v("_config", _config);
    }

private:
    WinstreakConfig _config;
};

}  // namespace Game::Winstreak
