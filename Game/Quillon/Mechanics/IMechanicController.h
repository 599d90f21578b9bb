#pragma once

#include <memory>
#include <typeinfo>

#include "Game/Interface/Quillon/ICellMechanic.h"
#include "Game/Quillon/Mechanics/MechanicControllerFlags.h"

namespace Game::Quillon {

// The behaviour of one mechanic kind during a level. One controller per kind lives in the
// level scene and keeps no per-mechanic state; the gameplay hands it each mechanic whose
// run-time type is exactly MechanicType (never a subclass: a subclass needs its own).
class IMechanicController {
public:
    using CellMechanicPtr = std::shared_ptr<Game::Interface::Quillon::ICellMechanic>;

    virtual ~IMechanicController() = default;

    virtual const std::type_info& MechanicType() const = 0;
    virtual MechanicControllerFlags Flags() const = 0;
    // Once per level, after the board is populated and its view built.
    virtual void Initialize() = 0;
    // Before the mechanic is placed in a cell (from the level file or made during play).
    virtual void SetupMechanic(const CellMechanicPtr& mechanic) = 0;
    // Per-mechanic tick, with the time already scaled for that mechanic.
    virtual void Tick(const CellMechanicPtr& mechanic, float delta) = 0;
    // Controller-wide tick, after every per-mechanic tick of the frame.
    virtual void Tick(float delta) = 0;
};

}  // namespace Game::Quillon
