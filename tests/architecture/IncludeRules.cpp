/*
 * Reads the module order, the declared links and the include lines as plain text and returns the
 * broken rules as messages. Checker first fills its tables, then tests each file against them:
 * engine files by module rank and declared links, game files by the headers and folders they name.
 * Game files also leave folder-to-folder edges behind, and the loop search runs over those after
 * the last file. An empty result means that no rule was found broken.
 */
#include "IncludeRules.h"

#include <algorithm>
#include <deque>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace archtest {

namespace {

// Headers of the libraries the engine hides from the game.
const char* const kThirdParty[] = {"SDL",    "epoxy/", "GL/",      "GLES",   "bullet/",   "btBullet",
                                   "Bullet", "LinearMath/", "sqlite3", "nlohmann/", "CLI/", "stb_"};

// rfind with position 0 can match only at the start: btBulletDynamicsCommon.h fits the prefix
// btBullet, while a header with SDL further along its path does not fit.
bool isThirdParty(const std::string& header) {
    return std::any_of(std::begin(kThirdParty), std::end(kThirdParty),
                       [&header](const char* prefix) { return header.rfind(prefix, 0) == 0; });
}

// A file that cannot be opened gives an empty string, just as an empty file does.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Backticks are stripped as well, so a module name marked as code in the document is read bare.
std::string trim(std::string s) {
    const auto first = s.find_first_not_of(" \t`");
    const auto last = s.find_last_not_of(" \t`");
    return first == std::string::npos ? std::string() : s.substr(first, last - first + 1);
}

struct Include {
    int line = 0;
    bool angled = false;
    std::string header;
};

struct SourceFile {
    std::string path; // from the tree's root, "src/platform/core/World.cpp"
    std::string area; // the engine module or the game folder; "" for the meeting points
    bool engine = false;
    std::vector<Include> includes;
};

std::vector<Include> includesOf(const fs::path& file) {
    // Anchored at the start of the line, so an include behind // does not count. Whatever follows
    // the closing mark is ignored.
    static const std::regex kInclude(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::vector<Include> out;
    std::istringstream in(readFile(file));
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        std::smatch m;
        if (std::regex_search(line, m, kInclude)) out.push_back({number, m[1] == "<", m[2]});
    }
    return out;
}

// The first path component of a quoted include, and the second for "platform/MODULE/...".
std::pair<std::string, std::string> partsOf(const std::string& header) {
    // "platform/core/World.h" gives platform and core, "play/Stage.h" gives play and an empty
    // string, and a name without a slash gives two empty strings.
    const auto slash = header.find('/');
    if (slash == std::string::npos) return {"", ""};
    const std::string first = header.substr(0, slash);
    const auto next = header.find('/', slash + 1);
    return {first, next == std::string::npos ? "" : header.substr(slash + 1, next - slash - 1)};
}

class Checker {
public:
    explicit Checker(const Tree& tree) : tree_(tree) {}

    std::vector<std::string> run() {
        // The order matters: declared links are compared by rank, and the search for exposing
        // headers needs the sources. The file checks need all of these tables, and gameLoops needs
        // the edges that gameFile collects.
        readOrder();
        readDeclaredModules();
        readSources();
        findExposingHeaders();
        for (const SourceFile& file : files_) {
            if (file.engine)
                engineFile(file);
            else
                gameFile(file);
        }
        gameLoops();
        return problems_;
    }

private:
    // "core → tween, physics, storage → render → ..." in docs/architecture.md.
    void readOrder() {
        std::istringstream in(readFile(tree_.root / "docs/architecture.md"));
        for (std::string line; std::getline(in, line);) {
            if (line.rfind("core →", 0) != 0) continue;
            // Names between two arrows share a rank: "core → tween, physics → render" gives core
            // 0, tween and physics 1, render 2.
            int rank = 0;
            std::size_t at = 0;
            while (at <= line.size()) {
                const auto arrow = line.find("→", at);
                std::istringstream level(line.substr(at, arrow == std::string::npos ? std::string::npos : arrow - at));
                for (std::string name; std::getline(level, name, ',');)
                    if (!trim(name).empty()) rank_[trim(name)] = rank;
                if (arrow == std::string::npos) break;
                // The arrow takes more than one byte in UTF-8, so the step is the length of its
                // string.
                at = arrow + std::string("→").size();
                ++rank;
            }
            orderText_ = line;
            return;
        }
        // rank_ stays empty in this case, so engine modules are then reported as unknown too.
        problems_.push_back("docs/architecture.md: no line starting \"core →\" gives the module order");
    }

    void readDeclaredModules() {
        // Captures the module's name and then everything up to the first closing parenthesis.
        static const std::regex kModule(R"(mw_engine_module\(\s*(\w+)([^)]*)\))");
        const std::string text = readFile(tree_.root / "CMakeLists.txt");
        for (auto it = std::sregex_iterator(text.begin(), text.end(), kModule); it != std::sregex_iterator(); ++it) {
            const std::string name = (*it)[1];
            std::istringstream words((*it)[2].str());
            std::set<std::string>& modules = declared_[name];
            bool listing = false;
            for (std::string word; words >> word;) {
                if (word == "MODULES" || word == "LIBRARIES") {
                    // MODULES turns collecting on and LIBRARIES turns it off; words before either
                    // keyword are skipped.
                    listing = word == "MODULES";
                    continue;
                }
                if (!listing) continue;
                modules.insert(word);
                // Equal ranks count as a problem too, so modules on one level cannot link each
                // other. A name without a rank is passed over here.
                if (rankOf(word) && rankOf(name) && *rankOf(word) >= *rankOf(name))
                    problems_.push_back("CMakeLists.txt: " + name + " links " + word +
                                        ", which does not come before it in the module order");
            }
        }
    }

    void readSources() {
        const fs::path src = tree_.root / "src";
        std::vector<fs::path> paths;
        for (const auto& entry : fs::recursive_directory_iterator(src))
            if (entry.is_regular_file() && (entry.path().extension() == ".h" || entry.path().extension() == ".cpp"))
                paths.push_back(entry.path());
        // Directory iteration has no fixed order. Sorting keeps the messages in the same order
        // between runs and settles which include is recorded first for a folder edge.
        std::sort(paths.begin(), paths.end());
        for (const fs::path& path : paths) {
            SourceFile file;
            file.path = fs::relative(path, tree_.root).generic_string();
            const fs::path inSrc = fs::relative(path, src);
            auto part = inSrc.begin();
            const std::string top = part->string();
            if (top == "platform") {
                file.engine = true;
                ++part;
                // "platform/core/World.h" gets the area core, while a file directly in platform
                // gets none and is skipped by engineFile.
                file.area = std::next(part) == inSrc.end() ? "" : part->string();
            } else if (inSrc.has_parent_path() && !(top == "game" && inSrc.stem() == "Registration")) {
                // Files directly in src, and Registration in src/game, keep an empty area and so
                // add no folder edges.
                file.area = top;
            }
            file.includes = includesOf(path);
            files_.push_back(std::move(file));
        }
    }

    // Engine headers that include a third-party header, themselves or through each other.
    void findExposingHeaders() {
        // Points into files_, which must not grow while this map is in use.
        std::map<std::string, const SourceFile*> headers;
        for (const SourceFile& f : files_)
            if (f.engine && f.path.size() > 2 && f.path.substr(f.path.size() - 2) == ".h")
                headers[f.path.substr(4)] = &f; // as it is included: "platform/..."
        // Repeats until a pass adds nothing, since a header may include one that is only marked
        // later in the same pass. A header is added at most once, so include cycles end as well.
        bool grew = true;
        while (grew) {
            grew = false;
            for (const auto& [name, file] : headers) {
                if (exposes_.count(name)) continue;
                for (const Include& inc : file->includes) {
                    const bool third = inc.angled && isThirdParty(inc.header);
                    if (third || (!inc.angled && exposes_.count(inc.header))) {
                        // The library header's name is carried along the chain, so a message can
                        // name it even when the include is indirect.
                        exposes_[name] = third ? "<" + inc.header + ">" : exposes_[inc.header];
                        grew = true;
                        break;
                    }
                }
            }
        }
    }

    std::optional<int> rankOf(const std::string& module) const {
        const auto it = rank_.find(module);
        if (it == rank_.end()) return std::nullopt;
        return it->second;
    }

    void engineFile(const SourceFile& file) {
        if (file.area.empty()) return;
        if (!rankOf(file.area)) {
            // insert reports whether the name is new, so an unknown module is named once, at its
            // first file, however many files it has.
            if (reportedUnknown_.insert(file.area).second)
                problems_.push_back(file.path + ":1: the module " + file.area +
                                    " is not in the module order of docs/architecture.md");
            return;
        }
        for (const Include& inc : file.includes) {
            if (inc.angled) continue;
            const auto [top, module] = partsOf(inc.header);
            const std::string at = file.path + ":" + std::to_string(inc.line) + ": ";
            if (top != "platform") {
                // A quoted name without a folder has an empty top and is let through.
                if (!top.empty())
                    problems_.push_back(at + "the engine includes game code (\"" + inc.header + "\")");
                continue;
            }
            if (module == file.area) continue;
            const auto rank = rankOf(module);
            // A module missing from the order fails like one of equal or higher rank. The early
            // continue keeps it to one problem per include.
            if (!rank || *rank >= *rankOf(file.area)) {
                problems_.push_back(at + file.area + " includes " + module + " (\"" + inc.header + "\"), which does not come before " +
                                    file.area + " in the module order: " + orderText_);
                continue;
            }
            // Being earlier in the order is not enough: the module must stand in this module's own
            // MODULES list, and links reached through another module do not count.
            if (!declared_[file.area].count(module))
                problems_.push_back(at + file.area + " includes " + module + " (\"" + inc.header +
                                    "\"), which CMakeLists.txt does not link " + file.area + " to");
        }
    }

    void gameFile(const SourceFile& file) {
        for (const Include& inc : file.includes) {
            const std::string at = file.path + ":" + std::to_string(inc.line) + ": ";
            if (inc.angled) {
                if (isThirdParty(inc.header))
                    problems_.push_back(at + "game code includes <" + inc.header + ">, which only the engine may use");
                continue;
            }
            // Must come before the test on top below, which lets every other platform header pass.
            if (const auto it = exposes_.find(inc.header); it != exposes_.end()) {
                problems_.push_back(at + "game code includes \"" + inc.header + "\", an engine header that includes " +
                                    it->second + ", which only the engine may use");
                continue;
            }
            const std::string top = partsOf(inc.header).first;
            if (top.empty() || top == "platform" || file.area.empty() || top == file.area) continue;
            if (file.area == "game") {
                problems_.push_back(at + "a shared game helper includes \"" + inc.header +
                                    "\"; src/game holds what the other folders share and includes none of them");
                continue;
            }
            // Keeps the first include seen for this pair of folders; the cut takes off the
            // trailing colon and space, leaving "src/frog/Frog.cpp:1".
            edges_[file.area].try_emplace(top, at.substr(0, at.size() - 2));
        }
    }

    // The folders a folder reaches, with one include for each step.
    std::optional<std::vector<std::string>> pathBetween(const std::string& from, const std::string& to) const {
        // Breadth-first search, so the route found is a shortest one. cameFrom also marks the
        // folders already seen, which keeps loops from being walked forever.
        std::map<std::string, std::string> cameFrom;
        std::deque<std::string> queue{from};
        cameFrom[from] = "";
        while (!queue.empty()) {
            const std::string at = queue.front();
            queue.pop_front();
            if (at == to) {
                std::vector<std::string> path;
                for (std::string step = to; step != from; step = cameFrom[step]) path.insert(path.begin(), step);
                path.insert(path.begin(), from);
                return path;
            }
            const auto out = edges_.find(at);
            if (out == edges_.end()) continue;
            for (const auto& [next, where] : out->second)
                if (cameFrom.try_emplace(next, at).second) queue.push_back(next);
        }
        return std::nullopt;
    }

    void gameLoops() {
        // Each edge on a loop gives its own message, so two folders including each other are
        // reported twice, once from each side. The folder game has no outgoing edges, as gameFile
        // reports its includes instead, so it is never on a loop.
        for (const auto& [from, outs] : edges_)
            for (const auto& [to, where] : outs) {
                const auto back = pathBetween(to, from);
                if (!back) continue;
                std::string route;
                // For world to frog the way back is frog, play, world, which adds "frog includes
                // play" and "play includes world", each with its place. The route follows recorded
                // edges only, so at finds each one.
                for (std::size_t i = 0; i + 1 < back->size(); ++i)
                    route += ", " + (*back)[i] + " includes " + (*back)[i + 1] + " (" +
                             edges_.at((*back)[i]).at((*back)[i + 1]) + ")";
                problems_.push_back(where + ": " + from + " includes " + to + ", and " + to + " leads back to " + from +
                                    route + "; move what both use into src/game");
            }
    }

    // Held by reference, so the tree must outlive the checker.
    const Tree& tree_;
    std::map<std::string, int> rank_;
    std::string orderText_;
    std::map<std::string, std::set<std::string>> declared_;
    std::vector<SourceFile> files_;
    // Engine header as it is included, mapped to the third-party include it leads to.
    std::map<std::string, std::string> exposes_;
    std::set<std::string> reportedUnknown_;
    std::map<std::string, std::map<std::string, std::string>> edges_; // folder -> folder -> first include
    std::vector<std::string> problems_;
};

} // namespace

std::vector<std::string> includeProblems(const Tree& tree) { return Checker(tree).run(); }

} // namespace archtest
