/*
 * Serves content from three in-memory maps, one for each content kind, through the ContentFiles
 * interface, so ContentLibrary does not see that no folder is behind it. MemoryContent only moves
 * its maps and label into a MemoryFiles and hands that over to the base class. The label takes the
 * place of a folder path and is used to build display text, not to find anything.
 */
#include "platform/content/MemoryContent.h"

namespace mw {

namespace {

class MemoryFiles final : public ContentFiles {
public:
    MemoryFiles(std::map<std::string, std::string> scenes, std::map<std::string, std::string> templates,
                std::map<std::string, std::string> materials, std::string label)
        : scenes_(std::move(scenes)), templates_(std::move(templates)), materials_(std::move(materials)),
          label_(std::move(label)) {}

    // Names come out in the map's sorted order. A key that is not a content name is dropped
    // without an error, and read() refuses the same keys, so the two agree on what exists.
    std::vector<std::string> names(ContentKind kind) const override {
        std::vector<std::string> out;
        for (const auto& [name, text] : texts(kind))
            if (isContentName(name))
                out.push_back(name);
        return out;
    }

    std::optional<std::string> read(ContentKind kind, const std::string& name, std::string& error) const override {
        const auto& all = texts(kind);
        auto it = all.find(name);
        if (it == all.end() || !isContentName(name)) {
            error = std::string("no ") + kindWord(kind) + " text of that name";
            return std::nullopt;
        }
        return it->second;
    }

    std::string displayPath(ContentKind kind, const std::string& name) const override {
        return folder(kind) + "/" + name + ".json";
    }

    std::string folder(ContentKind kind) const override {
        switch (kind) {
        case ContentKind::Scene: return label_ + "/scenes";
        case ContentKind::Template: return label_ + "/templates";
        case ContentKind::Material: return label_ + "/materials";
        }
        // Reached only by a value outside the three kinds; it keeps the function returning a
        // string in that case.
        return label_;
    }

private:
    const std::map<std::string, std::string>& texts(ContentKind kind) const {
        return kind == ContentKind::Scene ? scenes_ : kind == ContentKind::Template ? templates_ : materials_;
    }

    std::map<std::string, std::string> scenes_, templates_, materials_;
    std::string label_;
};

} // namespace

// The label comes before the materials here because materials may be left out, while MemoryFiles
// takes it last.
MemoryContent::MemoryContent(std::map<std::string, std::string> scenes, std::map<std::string, std::string> templates,
                             std::string label, std::map<std::string, std::string> materials)
    : ContentLibrary(std::make_unique<MemoryFiles>(std::move(scenes), std::move(templates), std::move(materials),
                                                   std::move(label))) {}

} // namespace mw
