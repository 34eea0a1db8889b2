/*
 * Registers the trigger as a component; its behaviour is in the header.
 */
#include "engine/ui/EventTrigger.h"

namespace velvaro {

VELVARO_COMPONENT(EventTrigger);

}  // namespace velvaro
