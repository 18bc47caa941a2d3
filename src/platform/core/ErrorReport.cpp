/*
 * Builds error lines and collects them without repeats. Report::add puts the file and the place
 * before the message, then ErrorList::add drops a line it has already seen.
 */
#include "platform/core/ErrorReport.h"

#include "platform/core/MessageText.h"

namespace mw {

Where Where::with(const std::string& part) const {
    // Extends a copy, so a caller can reuse one Where for several fields of the same component.
    Where w = *this;
    if (!w.text_.empty())
        w.text_ += ", ";
    w.text_ += part;
    return w;
}

Where Where::object(std::string_view path) const { return with("object " + quote(path)); }
Where Where::component(std::string_view type) const { return with("component " + quote(type)); }
Where Where::field(std::string_view name) const { return with("field " + quote(name)); }
Where Where::key(std::string_view name) const { return with(quote(name)); }
Where Where::element(std::size_t index) const { return with("element " + std::to_string(index)); }
Where Where::note(std::string_view text) const { return with(std::string(text)); }

void ErrorList::add(std::string line) {
    // The set copies the line, leaving the original free to move into lines_, which keeps
    // first-seen order.
    if (seen_.insert(line).second)
        lines_.push_back(std::move(line));
}

void ErrorList::append(const ErrorList& other) {
    for (const auto& line : other.lines_)
        add(line);
}

std::string ErrorList::joined() const {
    std::string out;
    for (const auto& line : lines_) {
        if (!out.empty())
            out += '\n';
        out += line;
    }
    return out;
}

void Report::add(const Where& where, std::string_view what) {
    std::string line = file_ + ": ";
    // An empty place, as parseJson passes, leaves just the file and the message.
    if (!where.text().empty())
        line += where.text() + ": ";
    line += what;
    out_.add(std::move(line));
}

} // namespace mw
