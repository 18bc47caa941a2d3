#pragma once
// Where an error is, and the list a check collects them in. A message reads
//   content/scenes/Stage1.json: object "Road/Lane2/Car3", component "CarCtrl", field "sped": unknown field
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace mw {

class Where {
public:
    Where object(std::string_view path) const;
    Where component(std::string_view type) const;
    Where field(std::string_view name) const;
    Where key(std::string_view name) const;
    Where element(std::size_t index) const;
    Where note(std::string_view text) const;
    const std::string& text() const { return text_; }

private:
    Where with(const std::string& part) const;
    std::string text_;
};

// One line per error, each at most once: a template used by many instances reports its own
// errors a single time.
class ErrorList {
public:
    void add(std::string line);
    void append(const ErrorList& other);
    bool empty() const { return lines_.empty(); }
    const std::vector<std::string>& lines() const { return lines_; }
    std::string joined() const;

private:
    std::vector<std::string> lines_;
    std::set<std::string> seen_;
};

// Errors of one file.
class Report {
public:
    Report(std::string file, ErrorList& out) : file_(std::move(file)), out_(out) {}
    void add(const Where& where, std::string_view what);
    const std::string& file() const { return file_; }
    ErrorList& list() { return out_; }
    std::size_t count() const { return out_.lines().size(); }

private:
    std::string file_;
    ErrorList& out_;
};

} // namespace mw
