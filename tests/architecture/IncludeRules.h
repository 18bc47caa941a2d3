#pragma once
// The include rules of the source tree, read from the tree itself:
//  - an engine module includes only modules before it in the order docs/architecture.md
//    gives, and only those CMakeLists.txt links it to;
//  - the engine never includes game code;
//  - game code never includes a third-party header, nor an engine header that does;
//  - the shared game helpers in src/game include no other game folder, and no two game
//    folders include each other, directly or round a longer loop (src/game/Registration.*
//    and src/main.cpp, where the game and the engine meet, may include anything).
// Each problem is one line that starts with the file and line of the include.
#include <filesystem>
#include <string>
#include <vector>

namespace archtest {

struct Tree {
    std::filesystem::path root;     // holds src/, docs/architecture.md and CMakeLists.txt
};

std::vector<std::string> includeProblems(const Tree& tree);

} // namespace archtest
