#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

#include "Engine/Testing/TestPaths.h"

namespace Engine::Testing {

// This test process's own scratch folder: a fresh folder under the module's
// GAME_TEST_TMP_DIR, made on first use and removed when the process ends. CTest runs each
// test as a process of its own, so parallel runs (and two checkouts) never share files.
inline const std::filesystem::path& ScratchFolder() {
    struct Folder {
        std::filesystem::path path;
        pid_t owner = ::getpid();

        Folder() {
            std::filesystem::create_directories(GAME_TEST_TMP_DIR);
            std::string pattern = (std::filesystem::path(GAME_TEST_TMP_DIR) / "XXXXXX").string();
            if (!::mkdtemp(pattern.data())) {
                throw std::system_error(errno, std::generic_category(), "cannot make a scratch folder");
            }
            path = pattern;
        }
        ~Folder() {
            // A forked child that exits normally must not take its parent's folder along.
            if (::getpid() != owner) return;
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
    };
    static const Folder folder;
    return folder.path;
}

}  // namespace Engine::Testing
