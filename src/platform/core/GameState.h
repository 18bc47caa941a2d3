#pragma once
// The game's process-wide static variables, registered by name so the headless runner can
// dump them. The engine only reads them; the game owns them.
#include <string>
#include <variant>
#include <vector>

namespace mw {

class GameState {
public:
    using Pointer = std::variant<const bool*, const int*, const float*, const std::string*>;
    enum class Group { Play, Flag };
    struct Entry {
        std::string name;
        Group group;
        Pointer value;
    };

    static GameState& instance();

    // The stage manager's play state.
    void addPlay(std::string name, Pointer value) { entries_.push_back({std::move(name), Group::Play, value}); }
    // Every other process-wide flag.
    void addFlag(std::string name, Pointer value) { entries_.push_back({std::move(name), Group::Flag, value}); }
    const std::vector<Entry>& entries() const { return entries_; }

private:
    std::vector<Entry> entries_;
};

} // namespace mw
