/*
 * Fills the polymorphic JSON class table with the editor classes, so that data can name them by
 * string. One helper checks whether a short name is taken and, if not, registers the class under a
 * longer key built from it; the public function runs that helper over the mechanic editors and
 * then the goal editors. A class has to be in the table before JSON naming it is read.
 */
#include "Game/Quillon/LevelEditor/Mechanics/MechanicEditors.h"

#include <string>

#include "Core/Json/JsonPolymorphAttribute.h"
#include "Core/Json/JsonPolymorphBuilder.h"
#include "Game/Quillon/LevelEditor/Goals/GoalEditors.h"

namespace Game::Quillon::LevelEditor {

namespace {

// The name is typed by hand next to the type, and the compiler does not check that the two agree.
// TankBotEditor, for instance, goes in as "Game.Quillon.LevelEditor.TankBotEditor,
// Game.Quillon.LevelEditor".
template <class T>
void Key(const char* name) {
    using Core::Json::JsonPolymorphBuilder;
    // A name that already resolves is left as it is, so the class registered first keeps it.
    if (JsonPolymorphBuilder::GetClass(name) != nullptr) return;
    JsonPolymorphBuilder::Register<T>(
        std::string("Game.Quillon.LevelEditor.") + name + ", Game.Quillon.LevelEditor",
        Core::Json::JsonPolymorphAttribute());
}

}  // namespace

// Nothing lists the editor aliases automatically: a new one needs its own line here.
void RegisterEditorTypes() {
    Key<PlayerMechanicEditor>("PlayerMechanicEditor");
    Key<TankBotEditor>("TankBotEditor");
    Key<SprinklerBotEditor>("SprinklerBotEditor");
    Key<MosquitoBotEditor>("MosquitoBotEditor");
    Key<CompetitorBotEditor>("CompetitorBotEditor");
    Key<SprinklerSpawnerEditor>("SprinklerSpawnerEditor");
    Key<MosquitoSpawnerEditor>("MosquitoSpawnerEditor");
    Key<CompetitorSpawnerEditor>("CompetitorSpawnerEditor");
    Key<HatchSpawnerEditor>("HatchSpawnerEditor");
    Key<CoinMechanicEditor>("CoinMechanicEditor");
    Key<CherryMechanicEditor>("CherryMechanicEditor");
    Key<CherrySpawnerEditor>("CherrySpawnerEditor");
    Key<TeleportMechanicEditor>("TeleportMechanicEditor");
    Key<PaintBucketMechanicEditor>("PaintBucketMechanicEditor");
    Key<SpeedUpMechanicEditor>("SpeedUpMechanicEditor");
    Key<StopBlockersMechanicEditor>("StopBlockersMechanicEditor");
    Key<StopBotMechanicEditor>("StopBotMechanicEditor");
    Key<AdFieldSlowerMechanicEditor>("AdFieldSlowerMechanicEditor");
    Key<BoxMechanicEditor>("BoxMechanicEditor");
    Key<CarpetMechanicEditor>("CarpetMechanicEditor");
    Key<AdPlaceLockMechanicEditor>("AdPlaceLockMechanicEditor");
    Key<CatwalkMechanicEditor>("CatwalkMechanicEditor");
    Key<DecorationMechanicEditor>("DecorationMechanicEditor");

    // Goal editors share the key prefix of the mechanics above, so their names must differ from
    // those too; a clash would be skipped without an error.
    Key<FillGoalEditor>("FillGoalEditor");
    Key<EnemiesKilledGoalEditor>("EnemiesKilledGoalEditor");
    Key<BoxGoalEditor>("BoxGoalEditor");
    Key<CarpetGoalEditor>("CarpetGoalEditor");
    Key<CherryGoalEditor>("CherryGoalEditor");
    Key<CompetitorBotGoalEditor>("CompetitorBotGoalEditor");
    Key<MosquitoBotGoalEditor>("MosquitoBotGoalEditor");
    Key<SprinklerBotGoalEditor>("SprinklerBotGoalEditor");
    Key<PaintBucketGoalEditor>("PaintBucketGoalEditor");
    Key<SpeedUpGoalEditor>("SpeedUpGoalEditor");
    Key<StopBlockersGoalEditor>("StopBlockersGoalEditor");
    Key<StopBotGoalEditor>("StopBotGoalEditor");
}

}  // namespace Game::Quillon::LevelEditor
