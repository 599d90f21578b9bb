#pragma once

#include <filesystem>
#include <string_view>

namespace Engine::Device {

// The app's data folder, where preferences, ids and saves live. In order: the path set
// by SetPath (tests), the environment variable GAME_DATA_DIR, $XDG_DATA_HOME/cleaner-game
// (when absolute), ~/.local/share/cleaner-game. Read at each call; the folder is not
// created here (Files::Save creates what it needs). Thread-safe.
class DataFolder {
public:
    static constexpr const char* EnvironmentVariable = "GAME_DATA_DIR";
    static constexpr const char* AppFolderName = "cleaner-game";

    static std::filesystem::path Path();
    static void SetPath(std::filesystem::path path);
    static void ResetPath();

    // A path inside the data folder. The relative path may hold sub-folders but must
    // stay inside: an empty, absolute or ".."-climbing path throws std::invalid_argument
    // ("Path leaves the data folder: {path}"), so that names from outside cannot reach
    // other files.
    static std::filesystem::path File(std::string_view relative);

    // Whether the text is a non-empty relative path without "..", "." or empty parts
    // and without NUL or backslash.
    static bool IsSafeRelativePath(std::string_view relative);
};

}  // namespace Engine::Device
