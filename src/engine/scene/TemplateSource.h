// The text side of templates: includes, overrides and variables, resolved once a run.
#pragma once

#include "engine/core/Yaml.h"

namespace velvaro {

// A template as one plain tree. Other documents that use include and vars (skeletons) are read this way too.
const Yaml& ExpandedTemplate(std::string_view path);

}  // namespace velvaro
