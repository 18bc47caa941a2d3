#pragma once
// Plays one keyframed clip on an object and its children: a hop, a splash, a bobbing log.
// The clip is written in the scene or template as parallel lists, entry i of each making
// track i:
//
//   "Animator": {
//     "length": 0.4, "loop": false,
//     "paths":      ["", "Body"],              // "" (or ".") is the animator's own object
//     "properties": ["position", "scale"],     // position, rotation (Euler degrees), scale
//     "times":      [[0, 0.2, 0.4], [0, 0.4]], // seconds into the clip, rising
//     "values":     [[[0,0,0], [0,1,0], [0,0,0]], [[1,1,1], [1,0.8,1]]],
//     "eventTimes": [0.4],
//     "eventOps":   ["Landed"]                 // an operation of a behaviour on this object
//   }
//
// Values are local poses, read by straight lines between keys; a rotation runs through the
// numbers as written, so 0 to 360 is a whole turn. A length of 0 means "up to the last key or
// event". A clip that does not loop stops on its last pose; one that loops starts over.
//
// The clip runs on game time while the animator is enabled on an active object; disabled, it
// holds still where it is, and enabling it again goes on from there. Each frame the pose for
// the new clip time is written first, then the events passed on the way run in time order, so
// an event's operation sees the new pose and may change it. An event at 0 runs when the clip
// (or each loop of it) begins.
//
// Faults in the clip are reported once, when the animator wakes, naming the track or event;
// a broken track or event is left out and the rest plays.
#include <string>
#include <vector>

#include "platform/anim/AnimationTrack.h"
#include "platform/core/Component.h"
#include "platform/core/TypeInfo.h"

namespace mw {

class Animator : public Component {
public:
    double length = 0;
    bool loop = false;
    std::vector<std::string> paths;
    std::vector<std::string> properties;
    std::vector<std::vector<double>> times;
    std::vector<std::vector<Vec3>> values;
    std::vector<double> eventTimes;
    std::vector<std::string> eventOps;

    static void bind(Fields<Animator>& f) {
        f.field("length", &Animator::length)
            .field("loop", &Animator::loop)
            .field("paths", &Animator::paths)
            .field("properties", &Animator::properties)
            .field("times", &Animator::times)
            .field("values", &Animator::values)
            .field("eventTimes", &Animator::eventTimes)
            .field("eventOps", &Animator::eventOps);
    }

    // Seconds into the clip.
    double time() const { return time_; }
    // The clip's length in use: the field's, or the last key's or event's when that is 0.
    double clipLength() const { return clipLength_; }
    // A clip that does not loop has reached its end.
    bool finished() const { return finished_; }
    // Back to the start: the pose at 0 is written at the next step and the events at 0 run.
    void restart();

    // Moves the clip on by game seconds; the Animations subsystem calls it each frame.
    void step(double seconds);

    void awake() override;

private:
    struct Event {
        double time;
        std::string op;
        bool reported = false; // "nothing has this operation" is said once
    };

    void buildTracks();
    void buildEvents();
    void runEvent(Event& event);
    // Collects the events passed between two clip times; from is included at a clip's start.
    void passEvents(double from, double to, bool fromIncluded, std::vector<Event*>& out);

    std::vector<AnimationTrack> tracks_;
    std::vector<Event> events_; // in time order
    double clipLength_ = 0;
    double time_ = 0;
    bool atStart_ = true;
    bool finished_ = false;
};

} // namespace mw
