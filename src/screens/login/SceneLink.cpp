// Lets a button of a template change the scene.
#include "engine/scene/Stage.h"

namespace velvaro {

class SceneLink : public Component {
public:
    static void Describe(ComponentSchema& s) { s.Handler("LoadScene", &SceneLink::LoadScene); }

private:
    void LoadScene(std::string name) { Stage::Current().LoadScene(std::move(name)); }
};

VELVARO_COMPONENT(SceneLink);

}  // namespace velvaro
