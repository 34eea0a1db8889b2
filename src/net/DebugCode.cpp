/*
 * Sets its node active or inactive at the start by the kind of build, and answers the button's
 * click with a command over the socket.
 */
#include "net/DebugCode.h"

#include "engine/core/Build.h"
#include "net/SocketBridge.h"

namespace velvaro {

VELVARO_COMPONENT(DebugCode);

void DebugCode::Describe(ComponentSchema& s) {
    s.Handler("OnDeleteAccountClicked", &DebugCode::OnDeleteAccountClicked);
}

void DebugCode::OnStart() {
    GetNode().SetActive(Build::HasDebugControls());
}

void DebugCode::OnDeleteAccountClicked() {
    SocketBridge::Instance().SendCommand("velvaro_del_progress");
}

}  // namespace velvaro
