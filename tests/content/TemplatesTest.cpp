/*
 * Loads each self-contained YAML document from five content folders and reports those that raise a
 * ContentError. CollectIncludes gathers the paths that documents include, WholeDocuments leaves
 * those out, and the test loads the rest as a skeleton if the expanded document has bones and as a
 * detached template otherwise.
 */
#include "engine/core/Resources.h"
#include "engine/scene/TemplateSource.h"
#include "engine/skeleton/SkeletonData.h"
#include "support/engine/EngineTest.h"

namespace velvaro {
namespace {

using Templates = EngineTest;

void CollectIncludes(const Yaml& value, std::set<std::string>& included) {
    if (value.Key() == "include") included.insert(value.Text());
    if (value.IsText()) return;
    for (const Yaml& child : value.IsList() ? value.Items() : value.Entries()) CollectIncludes(child, included);
}

// A file that others include may be incomplete by itself, and is loaded as part of them.
std::vector<std::string> WholeDocuments() {
    std::vector<std::string> paths;
    std::set<std::string> included;
    for (const char* folder : {"Scenes", "Prefabs", "Tilemap", "Skeletons", "Cat"}) {
        for (std::string& path : Resources::List(folder, ".yaml")) {
            CollectIncludes(Resources::ReadYaml(path), included);
            paths.push_back(std::move(path));
        }
    }
    // Filtering waits until all folders are read, because a file may be included by one that is
    // listed after it.
    std::erase_if(paths, [&](const std::string& path) { return included.contains(path) || path == "Cat/Names"; });
    return paths;
}

TEST_F(Templates, EveryTemplateAndSkeletonLoads) {
    const std::vector<std::string> paths = WholeDocuments();
    // Guards against an empty or misdirected listing, with which the loop would pass without
    // loading anything.
    EXPECT_THAT(paths, testing::Contains("Cat/Grandpa"));
    for (const std::string& path : paths) {
        try {
            if (ExpandedTemplate(path).Find("bones")) {
                SkeletonData::Load(path);
            } else {
                LoadDetached(path);
            }
        } catch (const ContentError& error) {
            // Recorded rather than rethrown, so one broken document does not hide the others.
            ADD_FAILURE() << path << ": " << error.what();
        }
    }
}

}  // namespace
}  // namespace velvaro
