#pragma once
// The running music is the one object with this tag: StageMusic makes and removes it, the
// music slider adjusts it.
namespace game {

inline constexpr const char* kMusicTag = "GameMusic";

} // namespace game
