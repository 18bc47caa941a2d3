#pragma once
// The hook by which an engine part may keep back the writes it makes to objects' local poses
// until something looks (the tweens: a wheel's spin that nothing reads costs nothing). The part
// marks the object with SceneObject::markPoseWritePending() at the moment the write would have
// happened and registers itself with World::setPendingPoseWriter(); the object calls it back
// before anything reads or writes its pose. Core knows nothing else of who keeps what back.
namespace mw {

class SceneObject;

class PendingPoseWriter {
public:
    // Writes, through the object's setters, exactly what the kept-back writes would have left.
    virtual void writePendingPose(SceneObject& object) = 0;

protected:
    ~PendingPoseWriter() = default;
};

} // namespace mw
