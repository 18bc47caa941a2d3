/*
 * Converts a frame report from the renderer into the plain records of the draw file and appends it
 * to a stream held open between calls. The constructor opens the file and writes the header,
 * frame() converts and writes one record, and close() flushes what is buffered. Failures surface
 * as exceptions. No frame count is stored, so a reader goes on until a read fails, and frame()
 * must not be called after close(), which leaves the file pointer null.
 */
#pragma once
// The engine's side of the draw files (draw_file.h): what the renderer reports it drew, frame
// by frame, written for the bare-GL floor to draw again, and the last frame's picture as a PNG
// for the floor to compare its own with.
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>

#include <glm/gtc/type_ptr.hpp>

#include "draw_file.h"
#include "platform/render/DrawnFrame.h"
#include "platform/render/GlRenderer.h"

namespace bench {

class DrawRecorder {
public:
    explicit DrawRecorder(const std::string& path) : file_(std::fopen(path.c_str(), "wb")) {
        if (!file_ || !drawfile::writeHeader(file_, mw::GlRenderer::kDefaultFont))
            throw std::runtime_error("cannot write the draw list '" + path + "'");
    }
    // Covers the path where close() was not reached, such as an exception; a failed flush goes
    // unreported here.
    ~DrawRecorder() {
        if (file_) std::fclose(file_);
    }
    // A copy would close the same stream a second time.
    DrawRecorder(const DrawRecorder&) = delete;
    DrawRecorder& operator=(const DrawRecorder&) = delete;

    void frame(const mw::DrawnFrame& drawn) {
        if (!drawfile::writeFrame(file_, record(drawn))) throw std::runtime_error("cannot write the draw list");
    }
    // Buffered data may reach the disk only here, so a full disk can show up as a failed close.
    // The pointer is cleared before the throw, which keeps the destructor from closing again.
    void close() {
        const bool ok = std::fclose(file_) == 0;
        file_ = nullptr;
        if (!ok) throw std::runtime_error("cannot write the draw list");
    }

private:
    // Copy sizes are those of the destination, so a source must hold as many floats: 16 for a
    // matrix, 9 for a normal matrix, 3 for a light vector.
    static drawfile::Frame record(const mw::DrawnFrame& d) {
        drawfile::Frame f;
        f.width = d.width;
        f.height = d.height;
        const float background[4] = {d.background.r, d.background.g, d.background.b, d.background.a};
        std::memcpy(f.background, background, sizeof background);
        f.scene = d.scene ? 1 : 0;
        std::memcpy(f.viewProjection, glm::value_ptr(d.viewProjection), sizeof f.viewProjection);
        std::memcpy(f.toLight, glm::value_ptr(d.toLight), sizeof f.toLight);
        std::memcpy(f.lightColour, glm::value_ptr(d.lightColour), sizeof f.lightColour);
        std::memcpy(f.ambient, glm::value_ptr(d.ambient), sizeof f.ambient);
        for (const mw::DrawnMesh& m : d.meshes) {
            drawfile::Mesh r;
            r.shape = static_cast<std::int32_t>(m.shape);
            r.mirrored = m.mirrored;
            r.blended = m.blended;
            std::memcpy(r.model, glm::value_ptr(m.model), sizeof r.model);
            std::memcpy(r.normalMatrix, glm::value_ptr(m.normalMatrix), sizeof r.normalMatrix);
            const float colour[4] = {m.colour.r, m.colour.g, m.colour.b, m.colour.a};
            std::memcpy(r.colour, colour, sizeof colour);
            // A float because the floor feeds it to the shader as a vertex attribute.
            r.unlit = m.unlit ? 1.0f : 0.0f;
            f.meshes.push_back(r);
        }
        for (const mw::InterfaceItem& i : d.interface) {
            drawfile::Item r;
            r.label = i.kind == mw::InterfaceItem::Kind::Label;
            r.alignment = static_cast<std::int32_t>(i.alignment);
            // A box from (10, 20) to (110, 60) becomes {10, 20, 110, 60}; the second copy starts
            // two floats in.
            const float corners[4] = {i.min.x, i.min.y, i.max.x, i.max.y};
            std::memcpy(r.min, corners, sizeof r.min);
            std::memcpy(r.max, corners + 2, sizeof r.max);
            const float colour[4] = {i.colour.r, i.colour.g, i.colour.b, i.colour.a};
            std::memcpy(r.colour, colour, sizeof colour);
            r.pixelSize = i.pixelSize;
            r.wrapWidth = i.wrapWidth;
            r.text = i.text;
            f.items.push_back(r);
        }
        return f;
    }
    std::FILE* file_;
};

} // namespace bench
