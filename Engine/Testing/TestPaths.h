#pragma once

// The source tree and the module's scratch root of a test program, set per test program in a
// generated source file. They are functions rather than command-line strings so that every
// other object of a test program is the same in any clone (the compile cache hits).
namespace Engine::Testing {
const char* SourceDir();
const char* TestTmpRoot();
}  // namespace Engine::Testing

#define GAME_SOURCE_DIR (::Engine::Testing::SourceDir())
#define GAME_TEST_TMP_DIR (::Engine::Testing::TestTmpRoot())
