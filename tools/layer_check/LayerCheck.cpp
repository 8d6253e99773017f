/*
 * Checks the quoted includes of a source tree against a graph of layers, where a layer is the
 * first folder of a path. ParseGraph reads the allowed dependencies from text, and Check then
 * collects the includes of each source file in a known layer. It first reports includes that the
 * graph does not allow, then walks the same includes from file to file to find circles. Format
 * turns one finding into a line of text.
 */
#include "layer_check/LayerCheck.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>

namespace fs = std::filesystem;

namespace LayerCheck {

namespace {

// Text of blanks alone gives an empty string, which lets ParseGraph skip blank and comment-only
// lines. The carriage return is in the set for files with Windows line ends.
std::string Trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return {};
    const auto e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

bool IsSource(const fs::path& p) {
    const std::string ext = p.extension().string();
    return ext == ".h" || ext == ".hpp" || ext == ".cpp" || ext == ".cc";
}

struct Include {
    int line;
    std::string target; // as written, relative to the source root
};

std::vector<Include> ReadIncludes(const fs::path& file) {
    // Only includes in quotes match, so system headers in angle brackets are left out.
    static const std::regex kInclude(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<Include> out;
    std::ifstream in(file);
    std::string text;
    int n = 0;
    while (std::getline(in, text)) {
        ++n;
        std::smatch m;
        if (std::regex_search(text, m, kInclude)) out.push_back({n, m[1].str()});
    }
    return out;
}

// "world/fx/A.h" gives "world"; a path without a slash has no layer and gives an empty string.
std::string FirstFolder(const std::string& rel) {
    const auto slash = rel.find('/');
    return slash == std::string::npos ? std::string() : rel.substr(0, slash);
}

} // namespace

// Collects direct and indirect dependencies with a work list. A layer is queued only when first
// seen, so the walk also ends on a graph with a cycle. The starting layer is removed from the
// result, which is why ParseGraph looks for cycles from the dependency's side.
std::set<std::string> Graph::Reach(const std::string& layer) const {
    std::set<std::string> seen;
    std::vector<std::string> todo{layer};
    while (!todo.empty()) {
        const std::string cur = todo.back();
        todo.pop_back();
        auto it = direct.find(cur);
        if (it == direct.end()) continue;
        for (const auto& d : it->second)
            if (seen.insert(d).second) todo.push_back(d);
    }
    seen.erase(layer);
    return seen;
}

Graph ParseGraph(const std::string& text, std::vector<std::string>* errors) {
    Graph g;
    std::istringstream in(text);
    std::string raw;
    int n = 0;
    while (std::getline(in, raw)) {
        ++n;
        // Without a '#', find returns npos and substr keeps the whole line.
        const std::string line = Trim(raw.substr(0, raw.find('#')));
        if (line.empty()) continue;
        const auto colon = line.find(':');
        if (colon == std::string::npos) {
            if (errors) errors->push_back("line " + std::to_string(n) + ": expected 'layer: deps'");
            continue;
        }
        // The entry is made even when nothing follows the colon, so "base:" declares a layer
        // without dependencies. Two lines for the same layer add up.
        auto& deps = g.direct[Trim(line.substr(0, colon))];
        std::istringstream words(line.substr(colon + 1));
        std::string w;
        while (words >> w) deps.insert(w);
    }
    if (errors) {
        // Done only after the last line is read, so a layer may be named as a dependency before
        // its own line comes.
        for (const auto& [layer, deps] : g.direct) {
            for (const auto& d : deps) {
                if (!g.direct.count(d)) errors->push_back(layer + " depends on unknown layer " + d);
                // A layer that can reach itself again through a dependency.
                else if (d == layer || g.Reach(d).count(layer))
                    errors->push_back("the graph itself has a cycle through " + layer);
            }
        }
    }
    return g;
}

std::vector<Violation> Check(const fs::path& root, const Graph& graph) {
    std::vector<Violation> out;
    std::map<std::string, std::vector<Include>> files; // sorted: stable reports
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file() || !IsSource(entry.path())) continue;
        const std::string rel = fs::relative(entry.path(), root).generic_string();
        // Files outside the declared layers take no part in either check.
        if (!graph.direct.count(FirstFolder(rel))) continue;
        files[rel] = ReadIncludes(entry.path());
    }

    for (const auto& [rel, includes] : files) {
        const std::string own = FirstFolder(rel);
        const std::set<std::string> reach = graph.Reach(own);
        for (const auto& inc : includes) {
            const std::string target = FirstFolder(inc.target);
            if (target.empty() || target == own || !graph.direct.count(target)) continue;
            // Indirect dependencies are allowed as well: with "a: b" and "b: c", a file in a may
            // include one from c.
            if (reach.count(target)) continue;
            // This changes only the wording. With "a: b", a file in b that includes one from a
            // points upward, because a reaches b.
            const bool upward = graph.Reach(target).count(own) > 0;
            out.push_back({rel, inc.line,
                           (upward ? "upward include: layer '" : "include outside the graph: layer '") + own +
                               "' may not include '" + inc.target + "' (layer '" + target + "')"});
        }
    }

    // Cycles between files: a depth-first walk over the includes that name
    // files of the tree, reporting the include line that closes each cycle.
    enum class Mark { None, Open, Done };
    std::map<std::string, Mark> mark;
    std::vector<std::string> stack;
    std::function<void(const std::string&)> visit = [&](const std::string& f) {
        mark[f] = Mark::Open;
        stack.push_back(f);
        for (const auto& inc : files.at(f)) {
            // Targets are looked up exactly as written, relative to the root, so an include
            // written relative to its own folder is not followed.
            if (!files.count(inc.target)) continue;
            const Mark m = mark[inc.target];
            // Open means the target is still on the current path, so this include closes a circle;
            // a file including itself is caught too. A Done file is not walked again.
            if (m == Mark::Open) {
                std::string chain;
                // The chain starts at the target, not at the start of the walk: with x, a, b on
                // the stack and b including a, it reads "a -> b -> a".
                auto it = std::find(stack.begin(), stack.end(), inc.target);
                for (; it != stack.end(); ++it) chain += *it + " -> ";
                out.push_back({f, inc.line, "circular include: " + chain + inc.target});
            } else if (m == Mark::None) {
                visit(inc.target);
            }
        }
        stack.pop_back();
        mark[f] = Mark::Done;
    };
    // Each file not yet reached starts a walk of its own, so circles in unconnected parts of the
    // tree are found too.
    for (const auto& [rel, _] : files)
        if (mark[rel] == Mark::None) visit(rel);
    return out;
}

std::string Format(const Violation& v) { return v.file + ":" + std::to_string(v.line) + ": " + v.message; }

} // namespace LayerCheck
