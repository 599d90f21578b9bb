/*
 * Defines the editor classes of the placeable mechanics, mostly as aliases that plug a runtime
 * mechanic and its record into shared templates. A kind without a property window is a bare
 * DefaultMechanicEditor. A kind with one wraps a base editor in WindowMechanicEditor: the base
 * still creates the record, and the wrapper answers the board menu's requests for a model and a
 * window. Decorations and cherry spawners need their own starting values, so each has a base class
 * that overrides CreateTypedData and is then wrapped the same way. The window model must accept
 * the record its editor creates, because a mismatch compiles and only fails as bad_cast when the
 * menu asks for the model.
 */
#pragma once

#include <memory>

#include "Game/Quillon/LevelEditor/Mechanics/MechanicEditor.h"
#include "Game/Quillon/LevelEditor/Mechanics/WindowMechanicEditor.h"
#include "Game/Quillon/LevelEditor/UI/Mechanics/BoosterWindows.h"
#include "Game/Quillon/LevelEditor/UI/Mechanics/MechanicWindows.h"
#include "Game/Quillon/LevelEditor/UI/Mechanics/SpawnerWindows.h"
#include "Game/Quillon/Mechanics/AdFieldSlower/AdFieldSlowerMechanicData.h"
#include "Game/Quillon/Mechanics/AdPlaceLock/AdPlaceLockMechanicData.h"
#include "Game/Quillon/Mechanics/Box/BoxMechanicData.h"
#include "Game/Quillon/Mechanics/Carpet/CarpetMechanicData.h"
#include "Game/Quillon/Mechanics/Catwalk/CatwalkMechanicData.h"
#include "Game/Quillon/Mechanics/Cherry/CherryMechanicData.h"
#include "Game/Quillon/Mechanics/Cherry/CherrySpawnerData.h"
#include "Game/Quillon/Mechanics/Coin/CoinMechanicData.h"
#include "Game/Quillon/Mechanics/Competitor/CompetitorBotData.h"
#include "Game/Quillon/Mechanics/Competitor/CompetitorSpawnerData.h"
#include "Game/Quillon/Mechanics/Decoration/DecorationMechanicData.h"
#include "Game/Quillon/Mechanics/Hatch/HatchSpawnerData.h"
#include "Game/Quillon/Mechanics/Mosquito/MosquitoBotData.h"
#include "Game/Quillon/Mechanics/Mosquito/MosquitoSpawnerData.h"
#include "Game/Quillon/Mechanics/PaintBucket/PaintBucketMechanicData.h"
#include "Game/Quillon/Mechanics/Player/PlayerMechanicData.h"
#include "Game/Quillon/Mechanics/SpeedUp/SpeedUpMechanicData.h"
#include "Game/Quillon/Mechanics/Sprinkler/SprinklerBotData.h"
#include "Game/Quillon/Mechanics/Sprinkler/SprinklerSpawnerData.h"
#include "Game/Quillon/Mechanics/StopBlockers/StopBlockersMechanicData.h"
#include "Game/Quillon/Mechanics/StopBot/StopBotMechanicData.h"
#include "Game/Quillon/Mechanics/Tank/TankBotData.h"
#include "Game/Quillon/Mechanics/Teleport/TeleportMechanicData.h"

namespace Game::Quillon::LevelEditor {

// A decoration of the chosen type; plain parameters give the record's default type.
class DecorationMechanicEditorBase : public BaseMechanicEditor<DecorationMechanic> {
protected:
    // Builds the whole record here, position included. It is returned through the JSON base
    // pointer, but its real class stays DecorationMechanicData, which is what the window model's
    // cast looks for later.
    std::shared_ptr<Core::Json::JsonPolymorphicBase> CreateTypedData(
        const DefaultMechanicParams& params) const override {
        // A field not assigned below keeps the value that the record's default construction gives
        // it.
        auto data = std::make_shared<DecorationMechanicData>();
        data->Position = params.Position();
        // The params come in by base reference, so the chosen type is reached by casting a
        // pointer, which yields null instead of throwing when they are plain ones.
        // DecorationMechanicParams(type, {2, 3}) gives a record at (2, 3) with that type;
        // DefaultMechanicParams({2, 3}) gives one at the same cell with Type untouched.
        if (const auto* decoration = dynamic_cast<const DecorationMechanicParams*>(&params))
            data->Type = decoration->DecorationType();
        return data;
    }
};

// A new cherry spawner starts at once and refills every five seconds.
class CherrySpawnerEditorBase : public DefaultMechanicEditor<CherrySpawner, CherrySpawnerData> {
protected:
    // Overrides the record step of DefaultMechanicEditor, so it must set the position itself as
    // well as the two delays. Only the cell is read from the params; anything a derived params
    // class adds is ignored.
    std::shared_ptr<Core::Json::JsonPolymorphicBase> CreateTypedData(
        const DefaultMechanicParams& params) const override {
        auto data = std::make_shared<CherrySpawnerData>();
        data->Position = params.Position();
        // Both delays are starting values for a new record only. CherrySpawnerWindowModel is later
        // given the record itself, so its window works on these same fields.
        data->SpawnDelay = 0;
        data->RespawnDelay = 5;
        return data;
    }
};

// Shorthand for windowed kinds whose new records need no special values. For boxes it stands for
// WindowMechanicEditor<DefaultMechanicEditor<BoxMechanic, BoxMechanicData>,
// BoxMechanicWindowModel, BoxMechanicWindow>: the inner class creates the record, the outer one
// the model and window. It fixes the base editor, so a kind with its own base class has to name
// WindowMechanicEditor directly. TModel must be default constructible, and TWindow must be
// constructible from the container element.
template <class TMechanic, class TData, class TModel, class TWindow>
using DefaultWindowEditor = WindowMechanicEditor<DefaultMechanicEditor<TMechanic, TData>, TModel, TWindow>;

// One editor per placeable kind; a new mechanic takes its record's defaults unless its
// editor says otherwise. Bots have nothing to edit but their cell.
using PlayerMechanicEditor = DefaultMechanicEditor<PlayerMechanic, PlayerMechanicData>;
using TankBotEditor = DefaultMechanicEditor<TankBot, TankBotData>;
using SprinklerBotEditor = DefaultMechanicEditor<SprinklerBot, SprinklerBotData>;
using MosquitoBotEditor = DefaultMechanicEditor<MosquitoBot, MosquitoBotData>;
using CompetitorBotEditor = DefaultMechanicEditor<CompetitorBot, CompetitorBotData>;
using CoinMechanicEditor = DefaultMechanicEditor<CoinMechanic, CoinMechanicData>;
using CherryMechanicEditor = DefaultMechanicEditor<CherryMechanic, CherryMechanicData>;
using CatwalkMechanicEditor = DefaultMechanicEditor<CatwalkMechanic, CatwalkMechanicData>;

using SprinklerSpawnerEditor = DefaultWindowEditor<SprinklerSpawner, SprinklerSpawnerData,
                                                   SpawnerMechanicWindowModel, SpawnerMechanicWindow>;
using MosquitoSpawnerEditor = DefaultWindowEditor<MosquitoSpawner, MosquitoSpawnerData,
                                                  SpawnerMechanicWindowModel, SpawnerMechanicWindow>;
using CompetitorSpawnerEditor = DefaultWindowEditor<CompetitorSpawner, CompetitorSpawnerData,
                                                    CompetitorSpawnerWindowModel, CompetitorSpawnerWindow>;
using HatchSpawnerEditor =
    DefaultWindowEditor<HatchSpawner, HatchSpawnerData, HatchSpawnerWindowModel, HatchSpawnerWindow>;
using CherrySpawnerEditor =
    WindowMechanicEditor<CherrySpawnerEditorBase, CherrySpawnerWindowModel, CherrySpawnerWindow>;

using SpeedUpMechanicEditor = DefaultWindowEditor<SpeedUpMechanic, SpeedUpMechanicData,
                                                  SpeedUpMechanicWindowModel, SpeedUpMechanicWindow>;
using PaintBucketMechanicEditor =
    DefaultWindowEditor<PaintBucketMechanic, PaintBucketMechanicData, PaintBucketMechanicWindowModel,
                        PaintBucketMechanicWindow>;
using StopBlockersMechanicEditor = DefaultWindowEditor<StopBlockersMechanic, StopBlockersMechanicData,
                                                       StopBlockersWindowModel, StopBlockersWindow>;
using StopBotMechanicEditor = DefaultWindowEditor<StopBotMechanic, StopBotMechanicData,
                                                  StopBotMechanicWindowModel, StopBotMechanicWindow>;
using AdFieldSlowerMechanicEditor =
    DefaultWindowEditor<AdFieldSlowerMechanic, AdFieldSlowerMechanicData, AdFieldSlowerMechanicWindowModel,
                        AdFieldSlowerMechanicWindow>;

using BoxMechanicEditor =
    DefaultWindowEditor<BoxMechanic, BoxMechanicData, BoxMechanicWindowModel, BoxMechanicWindow>;
using CarpetMechanicEditor =
    DefaultWindowEditor<CarpetMechanic, CarpetMechanicData, CarpetMechanicWindowModel, CarpetMechanicWindow>;
using AdPlaceLockMechanicEditor =
    DefaultWindowEditor<AdPlaceLockMechanic, AdPlaceLockMechanicData, AdPlaceLockMechanicWindowModel,
                        AdPlaceLockMechanicWindow>;
using TeleportMechanicEditor = DefaultWindowEditor<TeleportMechanic, TeleportMechanicData,
                                                   TeleportMechanicWindowModel, TeleportMechanicWindow>;
using DecorationMechanicEditor =
    WindowMechanicEditor<DecorationMechanicEditorBase, DecorationMechanicWindowModel,
                         DecorationMechanicWindow>;

// Registers every mechanic and goal editor class under its key, the only classes the
// view config's asset can name. Safe to call again.
void RegisterEditorTypes();

}  // namespace Game::Quillon::LevelEditor
