#pragma once
// A scene's own music. With changTrack, the track that was running when the scene loaded goes
// at once and the scene's track starts 0.01 s later in the title, 7 s later elsewhere (after a
// stage's intro), at the stored music level, and then outlives scene loads until another
// scene replaces it. Without changTrack the running music plays on.
#include "platform/core/Component.h"
#include "platform/core/Handles.h"
#include "platform/core/TypeInfo.h"

namespace game {

class StageMusic final : public mw::Behaviour {
public:
    mw::ObjectRef thisMusic;
    bool changTrack = false;
    mw::TemplateRef plyWhMusic;
    bool isTitScrn = false;

    static void bind(mw::Fields<StageMusic>& f) {
        f.field("thisMusic", &StageMusic::thisMusic)
            .optional()
            .field("changTrack", &StageMusic::changTrack)
            .field("plyWhMusic", &StageMusic::plyWhMusic)
            .field("isTitScrn", &StageMusic::isTitScrn)
            .op("newTrack", &StageMusic::newTrack);
    }

    void start() override;
    void newTrack();
};

} // namespace game
