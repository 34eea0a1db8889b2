// Writes the facility layout from the pieces arranged in its template, or reads the written one back.
#include "cafe/facilities/FacilityPrefabsLayout.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/scene/Template.h"

int main(int argc, char** argv) {
    using namespace velvaro;
    // With any other number of arguments the verb stays empty and ends in the usage message. Wrong
    // usage returns 2, a failure during the work 1.
    const std::string_view verb = argc == 2 ? argv[1] : "";
    if (verb != "save" && verb != "load") {
        fmt::print(stderr, "usage: velvaro-layout save|load\n");
        return 2;
    }
    try {
        const VirtualTime time;
        const Engine engine(time);
        const auto arrangement = LoadDetached(FacilityPrefabsLayout::kTemplate);
        // Goes up two levels from the template file, as from a/b/c.yaml to a, and that folder is
        // what both verbs work on.
        const auto assets = Resources::Find(FacilityPrefabsLayout::kTemplate, ".yaml")->parent_path().parent_path();
        auto& layout = arrangement->Require<FacilityPrefabsLayout>();
        verb == "save" ? layout.SaveData(assets) : layout.LoadData(assets);
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return 1;
    }
}
