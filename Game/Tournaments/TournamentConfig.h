/*
 * Holds the configuration of tournaments as it is read from and written to JSON, from the catalog
 * down to segments, boards and rewards. Each type lists its keys once in a Describe template,
 * which serves both directions. A config's timing creates the timer for a run, its settings name
 * the controller, and its balance supplies segments and score items. The item provider at the end
 * joins a config to one run's record: the config says which items exist, the record stores them.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Core/Common/Base/RangeInt.h"
#include "Core/Interface/Requirements/RequirementList.h"
#include "Core/Items/AbstractItemProvider.h"
#include "Core/Json/JsonPolymorphConverter.h"
#include "Core/Json/JsonPolymorphicBase.h"
#include "Core/Rewards/Reward.h"
#include "Core/UI/Injection/InjectionSettings.h"
#include "Game/Leaderboards/LeaderboardConfig.h"
#include "Game/Leaderboards/LeaderboardSettings.h"
#include "Game/Score/ScoreConfig.h"
#include "Game/Tournaments/TournamentRecord.h"
#include "Game/Tournaments/TournamentTimer.h"

namespace Game::Tournaments {

// What a board hands out for a range of places.
//     {"Places":{"From":1,"To":3},"IconReference":"<guid>","ViewReference":"<guid>","Reward":{...}}
class TournamentReward final : public Game::Leaderboards::ILeaderboardReward {
public:
    // The quoted names are the JSON keys, so a member can be renamed freely but changing a key
    // breaks existing data.
    template <class V>
    void Describe(V& v) {
        v("Places", _places);
        v("IconReference", _iconReference);
        v("ViewReference", _viewReference);
        v("Reward", _reward);
    }
    Core::Common::RangeInt Places() const override { return _places; }
    std::shared_ptr<Core::Rewards::Reward> Reward() const override { return _reward; }
    const std::string& IconReference() const { return _iconReference; }
    const std::string& ViewReference() const { return _viewReference; }

private:
    Core::Common::RangeInt _places;
    std::string _iconReference;
    std::string _viewReference;
    std::shared_ptr<Core::Rewards::Reward> _reward;
};

// The players a run puts together: who qualifies, and the boards they play.
class TournamentSegment final : public virtual Core::Json::JsonPolymorphicBase {
public:
    // The neighbour pointers are left out on purpose: they follow from the order of the list and
    // are rebuilt by the balance. The id is written as authored, never as the computed one.
    template <class V>
    void Describe(V& v) {
        v("ID", _id);
        v("GUID", _guid);
        v("Requirements", _requirements, Core::Interface::Requirements::JsonConverterRequirementList());
        v("Boards", _boards, Core::Json::Polymorph);
    }

    // The authored id, or one made from its own and its neighbours' requirements.
    std::string ID() const;
    const std::string& GUID() const { return _guid; }
    const Core::Interface::Requirements::RequirementList& Requirements() const { return _requirements; }
    Core::Interface::Requirements::RequirementList& Requirements() { return _requirements; }
    const std::vector<std::shared_ptr<Game::Leaderboards::LeaderboardConfig>>& Boards() const {
        return _boards;
    }
    // The board's configuration, its id compared without case.
    std::shared_ptr<Game::Leaderboards::LeaderboardConfig> GetBoard(std::string_view board) const;

    const TournamentSegment* PrevSegment() const { return _prev; }
    const TournamentSegment* NextSegment() const { return _next; }
    // Called by TournamentBalance::Link for its whole list. Setting one segment alone would leave
    // its neighbours pointing elsewhere.
    void Link(const TournamentSegment* prev, const TournamentSegment* next) {
        _prev = prev;
        _next = next;
    }

private:
    std::string _id;
    std::string _guid;
    Core::Interface::Requirements::RequirementList _requirements;
    std::vector<std::shared_ptr<Game::Leaderboards::LeaderboardConfig>> _boards;
    // Neither neighbour is owned. The pointers hold only as long as the list that owns the
    // neighbours does, and null marks an end of the list or a segment not yet linked.
    const TournamentSegment* _prev = nullptr;
    const TournamentSegment* _next = nullptr;
};

// What a run is played with: leaderboard settings, score configs and segments. Keeping the
// segments linked is its own task, so code that changes the list must call Link again.
class TournamentBalance : public virtual Core::Json::JsonPolymorphicBase {
public:
    template <class V>
    void Describe(V& v) {
        // Before writing, the links are refreshed in case the list was changed in memory.
        // V::IsReading is a compile-time constant, so each visitor gets just one of the two calls.
        if constexpr (!V::IsReading) Link();
        v("LeaderboardSettings", _leaderboardSettings);
        v("ScoreConfigs", _scoreConfigs, Core::Json::Polymorph);
        v("Segmentation", _segmentation, Core::Json::Polymorph);
        // When reading, linking has to wait until the segments have been filled in; any earlier it
        // would link the old list.
        if constexpr (V::IsReading) Link();
    }

    const Game::Leaderboards::LeaderboardSettings& LeaderboardSettings() const {
        return _leaderboardSettings;
    }
    const std::vector<std::shared_ptr<Game::Score::ScoreConfig>>& ScoreConfigs() const {
        return _scoreConfigs;
    }
    const std::vector<std::shared_ptr<TournamentSegment>>& Segmentation() const { return _segmentation; }
    // The distinct score items, in config order.
    std::vector<Core::Interface::Items::ItemReference> ScoreItems() const;
    // Why the balance cannot be played (its leaderboard settings or a board with no sound
    // scores), or empty.
    std::string Problem() const;
    // Each segment's neighbours in the list.
    void Link();

private:
    Game::Leaderboards::LeaderboardSettings _leaderboardSettings;
    std::vector<std::shared_ptr<Game::Score::ScoreConfig>> _scoreConfigs;
    // The segments are shared pointers, so a copy of a balance shares them, links included.
    // Calling Link on one copy also changes the neighbours seen through the other.
    std::vector<std::shared_ptr<TournamentSegment>> _segmentation;
};

// The controller class of a tournament.
class TournamentSettings : public virtual Core::Json::JsonPolymorphicBase {
public:
    // Pure virtual, so each concrete kind of settings has to name its controller. The config reads
    // its settings polymorphically, which lets the JSON choose the kind.
    virtual std::string ControllerType() const = 0;
};

class TournamentVisual {
public:
    template <class V>
    void Describe(V& v) {
        v("Leaderboard", _leaderboard);
        v("Injections", _injections);
    }
    const std::string& Leaderboard() const { return _leaderboard; }
    // The run's view modules per host context, offered while the run is Active.
    const Core::UI::InjectionSettings& Injections() const { return _injections; }
    void SetInjections(Core::UI::InjectionSettings injections) { _injections = std::move(injections); }

private:
    std::string _leaderboard;
    Core::UI::InjectionSettings _injections;
};

// One tournament: its own reference, how long its runs are kept, its clock, controller,
// balance and looks.
class TournamentConfig : public virtual Core::Json::JsonPolymorphicBase {
public:
    // Uses the stored balance and visual directly, not the virtual accessors. A variant that keeps
    // its own needs its own Describe, and can start it with DescribeRun.
    template <class V>
    void Describe(V& v) {
        DescribeRun(v);
        v("_balance", _balance);
        v("_visual", _visual);
    }

    // The default model name; a variant with another model overrides it.
    virtual std::string ModelType() const { return "TournamentModel"; }

    const TournamentReference& Reference() const { return _reference; }
    void SetReference(TournamentReference reference) { _reference = std::move(reference); }
    TournamentRetention Retention() const { return _retention; }
    const std::shared_ptr<TournamentTiming>& Timing() const { return _timing; }
    void SetTiming(std::shared_ptr<TournamentTiming> timing) { _timing = std::move(timing); }
    const std::shared_ptr<TournamentSettings>& Settings() const { return _settings; }
    void SetSettings(std::shared_ptr<TournamentSettings> settings) { _settings = std::move(settings); }
    // A variant with a balance or visual of its own answers with it.
    virtual const TournamentBalance& Balance() const { return _balance; }
    // Both overloads are virtual, so a variant has to override the const and the non-const one
    // together, or callers would see two different balances.
    virtual TournamentBalance& Balance() { return _balance; }
    virtual const TournamentVisual& Visual() const { return _visual; }
    virtual TournamentVisual& Visual() { return _visual; }

protected:
    // Every member but the balance and the visual.
    template <class V>
    void DescribeRun(V& v) {
        // These four keys carry a leading underscore, as do _balance and _visual, while the keys
        // inside the balance do not. The spelling is part of the data format.
        v("_reference", _reference);
        v("_retention", _retention);
        v("_timing", _timing, Core::Json::Polymorph);
        v("_settings", _settings, Core::Json::Polymorph);
    }

private:
    TournamentReference _reference;
    // Applies to a config built in code. There is no setter, so only Describe can change it.
    TournamentRetention _retention = TournamentRetention::KeepD30;
    // May be null; MakeTimer then falls back to the dummy timer.
    std::shared_ptr<TournamentTiming> _timing;
    std::shared_ptr<TournamentSettings> _settings;
    TournamentBalance _balance;
    TournamentVisual _visual;
};

// The tournaments registered at start.
class TournamentCatalog {
public:
    // The entries are read polymorphically, so one list can mix plain configs with variants that
    // override the balance, visual or model type.
    template <class V>
    void Describe(V& v) {
        v("_tournaments", _tournaments, Core::Json::Polymorph);
    }
    const std::vector<std::shared_ptr<TournamentConfig>>& Tournaments() const { return _tournaments; }
    std::vector<std::shared_ptr<TournamentConfig>>& Tournaments() { return _tournaments; }

private:
    std::vector<std::shared_ptr<TournamentConfig>> _tournaments;
};

// Keeps a run's score items in the run's own record.
class TournamentItemProvider final : public Core::Items::AbstractItemProvider {
public:
    // Both pointers are used later without a null check, so both must be set. The provider shares
    // ownership and keeps the config and the record alive.
    TournamentItemProvider(std::shared_ptr<const TournamentConfig> config,
                           std::shared_ptr<TournamentRecord> record)
        : _config(std::move(config)), _record(std::move(record)) {}

    // Hands out the record's own item profile, so changes made through the provider land in the
    // run's saved data.
    std::shared_ptr<Core::Items::ItemProfile> Profile() override { return _record->ItemProfile(); }
    // Goes through the virtual Balance(), so a variant's own score configs count. The list is
    // rebuilt on each call.
    std::vector<ItemReference> Items() const override { return _config->Balance().ScoreItems(); }
    // Every item of this provider is reported as untracked, with no exceptions, so a newly
    // configured score item is covered without a change here.
    std::vector<ItemReference> Untracked() const override { return Items(); }
    std::string Name() const override { return "TournamentItemProvider"; }

private:
    std::shared_ptr<const TournamentConfig> _config;
    std::shared_ptr<TournamentRecord> _record;
};

}  // namespace Game::Tournaments
