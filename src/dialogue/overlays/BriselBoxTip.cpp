#include "dialogue/overlays/BriselBoxTip.h"

namespace velvaro {

VELVARO_COMPONENT(BriselBoxTip);

}  // namespace velvaro
