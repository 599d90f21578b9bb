#pragma once

namespace Game::CoreKernel::Helpers::Consumes {

// A consumer's answer to one item: not its business, applied, or refused.
enum class ResultType : int { None = 0, Success = 1, Failure = 2 };

}  // namespace Game::CoreKernel::Helpers::Consumes
