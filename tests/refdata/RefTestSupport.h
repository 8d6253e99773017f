/*
 * Gives a test its own temporary asset folder and points the shared resource store at it until the
 * object goes out of scope.
 */
#pragma once

#include "platform/ResourceStore.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

// A scratch asset root that the resource store reads from while a test runs;
// the store's previous roots come back afterwards.
class ScratchAssets {
public:
    ScratchAssets() {
        static int counter = 0;
        // The process id plus a running counter keeps folders apart when test processes run in
        // parallel or one process creates several.
        mRoot = std::filesystem::temp_directory_path() /
                ("kiln_refdata_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        std::filesystem::create_directories(mRoot);
        mSavedRoots = Engine::ResourceStore::Instance().Roots();
        Engine::ResourceStore::Instance().SetRoots({mRoot});
    }
    ~ScratchAssets() {
        // The roots go back before the folder is deleted, so the store is not left pointing at a
        // missing one. The error_code overload keeps a failed removal from throwing out of the
        // destructor.
        Engine::ResourceStore::Instance().SetRoots(mSavedRoots);
        std::error_code ec;
        std::filesystem::remove_all(mRoot, ec);
    }
    ScratchAssets(const ScratchAssets&) = delete;
    ScratchAssets& operator=(const ScratchAssets&) = delete;

    const std::filesystem::path& Root() const { return mRoot; }

    void Write(const std::string& relative, const std::string& text) const {
        auto path = mRoot / relative;
        std::filesystem::create_directories(path.parent_path());
        // The temporary stream closes at the end of this statement, so the file is complete on
        // return. An existing file is replaced.
        std::ofstream(path, std::ios::binary) << text;
    }

private:
    std::filesystem::path mRoot;
    std::vector<std::filesystem::path> mSavedRoots;
};
