#pragma once

#include "Game/CoreKernel/AnimationsGraph/Graph/GraphAnim.h"

namespace Game::CoreKernel::AnimationsGraph {

// An animation that does all its work at once: its first step completes it and ends.
class ImmediateGraphAnim : public GraphAnim {
public:
    Routines::StepRoutinePtr Play() override;
};

}  // namespace Game::CoreKernel::AnimationsGraph
