/*
 * Outcome of the buy window; zero means nothing was bought.
 */
#pragma once

namespace Game::CoreKernel::Helpers {

enum class BuyBoosterResult : int { Nope = 0, Bought = 1 };

}  // namespace Game::CoreKernel::Helpers
