#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace LayerCheck {

// The allowed layer graph: for each layer, the layers it may include
// directly. What those may include is allowed as well.
struct Graph {
    std::map<std::string, std::set<std::string>> direct;
    // Everything a layer may reach, itself excluded.
    std::set<std::string> Reach(const std::string& layer) const;
};

// Reads lines "layer: dep dep"; '#' starts a comment. Errors (a dependency
// on an unknown layer, a cycle in the graph itself) go to `errors`.
Graph ParseGraph(const std::string& text, std::vector<std::string>* errors);

struct Violation {
    std::string file; // relative to the source root
    int line = 0;
    std::string message;
};

// Checks every `#include "x/..."` line of the files under `root` whose first
// folder is a layer: x must be the file's own layer or one it may reach, and
// no chain of includes between the files may lead back to where it started.
std::vector<Violation> Check(const std::filesystem::path& root, const Graph& graph);

std::string Format(const Violation& v);

} // namespace LayerCheck
