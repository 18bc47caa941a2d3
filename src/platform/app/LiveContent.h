#pragma once
// --live-content: while an author edits, the running scene follows its files. When its scene
// file, one of its templates or one of its materials is saved, the scene is checked afresh and
// reloaded at the end of the frame; a file with errors leaves the running scene as it is and
// shows the first error as one line across the top of the screen (and in the log) until the
// next save.
#include <string>
#include <utility>
#include <vector>

#include "platform/content/ContentLibrary.h"
#include "platform/core/Handles.h"

namespace mw {

class World;

class LiveContent {
public:
    LiveContent(World& world, ContentLibrary& content) : world_(world), content_(content) {}

    // Looks at the running scene's files once; the caller decides how often.
    void poll();

    // The line on screen, "" when none is shown.
    std::string shownError() const;

private:
    void watch(); // the running scene's files and their stamps, as they are now
    void show(const std::string& line);

    World& world_;
    ContentLibrary& content_;
    std::string scene_;
    std::vector<std::pair<ContentFileRef, std::string>> stamps_;
    ObjectRef banner_;
};

} // namespace mw
