#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class ResourceKind { Text, Template, Audio, Image, Terms, Svg };

// Resolves the game's resource paths ("Kiln/Refdata/Floor",
// "Kiln/UI/Win_MainWindow") to files under the asset roots. The project's
// short name may lead the path; segments match file and folder names without
// regard to case, and the kind picks the file extension. Nothing outside a
// root is ever opened: "..", absolute paths and links that lead out are
// refused and logged.
class ResourceStore {
public:
    static ResourceStore& Instance();

    // Roots are searched in order; the first that has the file wins.
    void SetRoots(std::vector<std::filesystem::path> roots);
    void AddRoot(const std::filesystem::path& root);
    const std::vector<std::filesystem::path>& Roots() const { return mRoots; }
    void SetProjectName(std::string name) { mProjectName = std::move(name); }
    const std::string& ProjectName() const { return mProjectName; }

    std::optional<std::filesystem::path> Resolve(std::string_view resourcePath, ResourceKind kind) const;
    std::optional<std::string> ReadText(std::string_view resourcePath, ResourceKind kind = ResourceKind::Text) const;
    // Names of the sub-folders of a resource folder across every root,
    // sorted and without repeats; empty when the folder is nowhere.
    std::vector<std::string> SubFolders(std::string_view resourcePath) const;

    // Splits a resource path into its segments after the project name, or
    // nothing when the path is not acceptable (empty, absolute, "..", ".").
    std::optional<std::vector<std::string>> Segments(std::string_view resourcePath) const;

    static const std::vector<std::string>& Extensions(ResourceKind kind);

private:
    std::vector<std::filesystem::path> mRoots;
    std::string mProjectName = "Kiln";
};

} // namespace Engine
