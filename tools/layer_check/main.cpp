// kiln_layer_check SRC_ROOT: holds every include line of the tree to the
// layer graph in SRC_ROOT/layers.txt. Prints each violation as file:line and
// exits with 1 when there is any.
#include "layer_check/LayerCheck.h"

#include <fstream>
#include <iostream>
#include <sstream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: kiln_layer_check SRC_ROOT\n";
        return 2;
    }
    const std::filesystem::path root = argv[1];
    std::ifstream in(root / "layers.txt");
    if (!in) {
        std::cerr << "kiln_layer_check: cannot read " << (root / "layers.txt").string() << "\n";
        return 2;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::vector<std::string> errors;
    const LayerCheck::Graph graph = LayerCheck::ParseGraph(text.str(), &errors);
    for (const auto& e : errors) std::cerr << "layers.txt: " << e << "\n";
    if (!errors.empty()) return 2;
    const auto violations = LayerCheck::Check(root, graph);
    for (const auto& v : violations) std::cout << LayerCheck::Format(v) << "\n";
    std::cout << violations.size() << " layer violation(s) under " << root.string() << "\n";
    return violations.empty() ? 0 : 1;
}
