#pragma once

#include <exception>
#include <string>
#include <string_view>

// Thin logging facade: callers format their text themselves (fmt is fine), so that
// spdlog stays out of every translation unit that logs.
namespace Engine::Log {

enum class Level { Info, Warning, Error };

void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);
// An exception that reached a boundary: logged as an error with its type-erased text.
void Exception(std::string_view context, const std::exception& error);

}  // namespace Engine::Log
