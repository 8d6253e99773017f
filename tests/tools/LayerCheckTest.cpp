/*
 * Checks the include checker against small source trees written to disk. SetUp parses a
 * three-layer graph and writes a tree that obeys it; a test then overwrites or adds files, or
 * swaps the graph, and compares the formatted violations with the exact expected lines. Because
 * whole lists are compared, an extra report fails a test as surely as a missing one. The last test
 * needs no tree and covers errors in the graph text itself.
 */
#include "layer_check/LayerCheck.h"

#include <gtest/gtest.h>

#include <fstream>

namespace fs = std::filesystem;

namespace {

// A throwaway source tree of three layers, low to high: base, mid, top.
class LayerCheckTree : public ::testing::Test {
protected:
    fs::path mRoot;
    LayerCheck::Graph mGraph;

    void SetUp() override {
        // The running test's name is part of the path, so tests of this fixture do not share a
        // tree; removing it first clears what an aborted run left behind.
        mRoot = fs::temp_directory_path() /
                ("kiln-layer-check-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(mRoot);
        std::vector<std::string> errors;
        mGraph = LayerCheck::ParseGraph("# low to high\nbase:\nmid: base\ntop: mid   # via mid\n", &errors);
        EXPECT_TRUE(errors.empty());
        Write("base/A.h", "#pragma once\n#include <vector>\n");
        Write("mid/B.h", "#pragma once\n#include \"base/A.h\"\n");
        Write("top/C.cpp", "#include \"mid/B.h\"\n#include \"base/A.h\"\n#include \"top/C.h\"\n");
        Write("top/C.h", "#pragma once\n");
    }
    void TearDown() override { fs::remove_all(mRoot); }

    void Write(const std::string& rel, const std::string& text) {
        fs::create_directories((mRoot / rel).parent_path());
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before Check reads it.
        std::ofstream(mRoot / rel) << text;
    }
    std::vector<std::string> Report() {
        std::vector<std::string> lines;
        for (const auto& v : LayerCheck::Check(mRoot, mGraph)) lines.push_back(LayerCheck::Format(v));
        return lines;
    }
};

TEST_F(LayerCheckTree, DownwardAndTransitiveIncludesPass) { EXPECT_TRUE(Report().empty()); }

TEST_F(LayerCheckTree, UpwardIncludeIsNamedByFileAndLine) {
    Write("base/A.cpp", "#include \"base/A.h\"\n\n  #  include \"top/C.h\"\n");
    EXPECT_EQ(Report(), std::vector<std::string>{
                            "base/A.cpp:3: upward include: layer 'base' may not include 'top/C.h' (layer 'top')"});
}

TEST_F(LayerCheckTree, SideLayerOutsideTheGraphIsRefused) {
    std::vector<std::string> errors;
    mGraph = LayerCheck::ParseGraph("base:\nleft: base\nright: base\n", &errors);
    ASSERT_TRUE(errors.empty());
    // The new graph replaces the one from SetUp, while the mid and top files stay on disk without
    // a layer; the single expected line means they add no report.
    Write("left/L.h", "#include \"right/R.h\"\n");
    Write("right/R.h", "#include \"base/A.h\"\n");
    EXPECT_EQ(Report(), std::vector<std::string>{"left/L.h:1: include outside the graph: layer 'left' may not "
                                                 "include 'right/R.h' (layer 'right')"});
}

TEST_F(LayerCheckTree, CircularIncludeWithinALayerShowsTheChain) {
    Write("mid/B.h", "#pragma once\n#include \"base/A.h\"\n#include \"mid/D.h\"\n");
    Write("mid/D.h", "#pragma once\n#include \"mid/B.h\"\n");
    EXPECT_EQ(Report(), std::vector<std::string>{"mid/D.h:2: circular include: mid/B.h -> mid/D.h -> mid/B.h"});
}

TEST(LayerGraph, CyclesAndUnknownLayersInTheGraphAreErrors) {
    std::vector<std::string> errors;
    // A malformed line does not stop the parsing: the other three lines are still read, and the
    // cycle is reported once for each of its two layers.
    LayerCheck::ParseGraph("a: b\nb: a\nc: nowhere\nbroken line\n", &errors);
    EXPECT_EQ(errors, (std::vector<std::string>{"line 4: expected 'layer: deps'", "the graph itself has a cycle through a",
                                                "the graph itself has a cycle through b",
                                                "c depends on unknown layer nowhere"}));
}

} // namespace
