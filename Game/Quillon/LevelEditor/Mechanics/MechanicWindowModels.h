/*
 * Gives the property windows their model types by fixing the record class of
 * MechanicEditorWindowModelOf, which does the casting and holds the record. Spawner and booster
 * models go through one more template that also implements a small interface, so code common to
 * several windows can reach the shared settings without knowing the concrete record. A model
 * starts empty, and its getters return null until SetData has been given a record.
 */
#pragma once

#include <memory>

#include "Game/Quillon/LevelEditor/Mechanics/MechanicEditorWindow.h"
#include "Game/Quillon/Mechanics/AdFieldSlower/AdFieldSlowerMechanicData.h"
#include "Game/Quillon/Mechanics/AdPlaceLock/AdPlaceLockMechanicData.h"
#include "Game/Quillon/Mechanics/Booster/IBoosterMechanicData.h"
#include "Game/Quillon/Mechanics/Box/BoxMechanicData.h"
#include "Game/Quillon/Mechanics/Carpet/CarpetMechanicData.h"
#include "Game/Quillon/Mechanics/Cherry/CherrySpawnerData.h"
#include "Game/Quillon/Mechanics/Competitor/CompetitorSpawnerData.h"
#include "Game/Quillon/Mechanics/Decoration/DecorationMechanicData.h"
#include "Game/Quillon/Mechanics/Hatch/HatchSpawnerData.h"
#include "Game/Quillon/Mechanics/PaintBucket/PaintBucketMechanicData.h"
#include "Game/Quillon/Mechanics/Spawner/ISpawnerMechanicData.h"
#include "Game/Quillon/Mechanics/SpeedUp/SpeedUpMechanicData.h"
#include "Game/Quillon/Mechanics/StopBlockers/StopBlockersMechanicData.h"
#include "Game/Quillon/Mechanics/StopBot/StopBotMechanicData.h"
#include "Game/Quillon/Mechanics/Teleport/TeleportMechanicData.h"

// The models of the property windows: each holds the one record its window edits.
namespace Game::Quillon::LevelEditor {

// These classes are empty but must stay distinct: MechanicEditorWindowOf recovers its model by
// casting to the class, and a model of another kind ends in bad_cast.
class AdPlaceLockMechanicWindowModel final : public MechanicEditorWindowModelOf<AdPlaceLockMechanicData> {};
class BoxMechanicWindowModel final : public MechanicEditorWindowModelOf<BoxMechanicData> {};
class CarpetMechanicWindowModel final : public MechanicEditorWindowModelOf<CarpetMechanicData> {};
class DecorationMechanicWindowModel final : public MechanicEditorWindowModelOf<DecorationMechanicData> {};
class TeleportMechanicWindowModel final : public MechanicEditorWindowModelOf<TeleportMechanicData> {};

// The spawn timing of any spawner kind.
class ISpawnerMechanicWindowModel {
public:
    // This interface is unrelated to MechanicEditorWindowModel, so a holder of that base pointer
    // gets here by dynamic_cast across the two bases.
    virtual ~ISpawnerMechanicWindowModel() = default;
    virtual std::shared_ptr<ISpawnerMechanicData> SpawnerData() const = 0;
};

// TData has to convert to ISpawnerMechanicData, which is checked at compile time when SpawnerData
// is instantiated.
template <class TData>
class SpawnerMechanicWindowModelOf : public MechanicEditorWindowModelOf<TData>,
                                     public ISpawnerMechanicWindowModel {
public:
    // The base class depends on TData, so Data() is only found through this->. The conversion
    // makes a new pointer to the same record, hence the return by value; an edit through it is
    // seen through Data() too.
    std::shared_ptr<ISpawnerMechanicData> SpawnerData() const override { return this->Data(); }
};

// Holds a spawner record of any kind.
class SpawnerMechanicWindowModel final : public SpawnerMechanicWindowModelOf<ISpawnerMechanicData> {};
// Fixing the concrete class gives the window the record's own fields besides the spawn timing, but
// SetData then rejects a record that is not of that class.
class HatchSpawnerWindowModel final : public SpawnerMechanicWindowModelOf<HatchSpawnerData> {};
class CompetitorSpawnerWindowModel final : public SpawnerMechanicWindowModelOf<CompetitorSpawnerData> {};
class CherrySpawnerWindowModel final : public SpawnerMechanicWindowModelOf<CherrySpawnerData> {};

// The settings any booster kind shares.
class IBoosterMechanicWindowModel {
public:
    virtual ~IBoosterMechanicWindowModel() = default;
    virtual std::shared_ptr<IBoosterMechanicData> BoosterData() const = 0;
};

template <class TData>
class BoosterMechanicWindowModelOf : public MechanicEditorWindowModelOf<TData>,
                                     public IBoosterMechanicWindowModel {
public:
    // For a speed-up model, Data() is a SpeedUpMechanicData pointer and this returns the same
    // object as IBoosterMechanicData, sharing ownership; an empty model gives null.
    std::shared_ptr<IBoosterMechanicData> BoosterData() const override { return this->Data(); }
};

class SpeedUpMechanicWindowModel final : public BoosterMechanicWindowModelOf<SpeedUpMechanicData> {};
class PaintBucketMechanicWindowModel final : public BoosterMechanicWindowModelOf<PaintBucketMechanicData> {};
class StopBlockersWindowModel final : public BoosterMechanicWindowModelOf<StopBlockersMechanicData> {};
class StopBotMechanicWindowModel final : public BoosterMechanicWindowModelOf<StopBotMechanicData> {};
// The field slower has none of the booster settings in its window.
class AdFieldSlowerMechanicWindowModel final : public MechanicEditorWindowModelOf<AdFieldSlowerMechanicData> {
};

}  // namespace Game::Quillon::LevelEditor
