// Shows one web page for the game in a window of its own, so that the game never links WebKit. It is told what to show,
// and reports back, as platform/BrowserProtocol.h describes.
#include <fcntl.h>
#include <glib-unix.h>
#include <sys/socket.h>
#include <unistd.h>
#include <webkit2/webkit2.h>

#include <cstdio>
#include <string>

#include "platform/BrowserProtocol.h"

namespace {

using namespace velvaro::BrowserProtocol;

// Reads byte by byte, so that nothing past the line feed is taken from the socket before the next
// call. A closed or failing socket ends the line too, and what came before is returned.
std::string ReadLine() {
    std::string line;
    for (char c; read(kSocket, &c, 1) == 1 && c != '\n';) line += c;
    return line;
}

// The detail must hold no line feed, since that ends the report. MSG_NOSIGNAL makes a write to a
// game that is gone fail quietly, where SIGPIPE would end the process.
void Report(Event event, std::string_view detail = {}) {
    const std::string line = static_cast<char>(event) + std::string(detail) + '\n';
    send(kSocket, line.data(), line.size(), MSG_NOSIGNAL);
}

// WebKit emits this after a failed load as well, so PageFinished can follow a LoadingError.
void OnLoadChanged(WebKitWebView*, WebKitLoadEvent event) {
    if (event == WEBKIT_LOAD_FINISHED) Report(Event::PageFinished);
}

gboolean OnLoadFailed(WebKitWebView*, WebKitLoadEvent, const char*, GError* error) {
    // The first error comes when a load is cancelled, as by a newer one; the second when a policy
    // decision stops it, as after Admit has reported a bad status itself.
    const bool superseded =
        g_error_matches(error, WEBKIT_NETWORK_ERROR, WEBKIT_NETWORK_ERROR_CANCELLED) ||
        g_error_matches(error, WEBKIT_POLICY_ERROR, WEBKIT_POLICY_ERROR_FRAME_LOAD_INTERRUPTED_BY_POLICY_CHANGE);
    // The error's own text may quote the address.
    if (!superseded)
        Report(Event::LoadingError, g_quark_to_string(error->domain) + (' ' + std::to_string(error->code)));
    // TRUE keeps WebKit from showing an error page of its own.
    return TRUE;
}

void OnPageCrashed() {
    Report(Event::LoadingError, "the page's process ended");
}

bool Admit(WebKitNavigationPolicyDecision* navigation, const std::string& scheme) {
    WebKitNavigationAction* action = webkit_navigation_policy_decision_get_navigation_action(navigation);
    const std::string_view url = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
    if (!url.starts_with(scheme + ':')) return true;
    std::string_view path = url.substr(std::min(url.find_first_not_of('/', scheme.size() + 1), url.size()));
    path = path.substr(0, path.find_first_of("?#"));
    if (path.ends_with('/')) path.remove_suffix(1);
    Report(Event::Message, path);
    return false;
}

// Only the page itself counts: a picture that answers 404 is let through, but a 404 for the main
// document is reported and not shown.
bool Admit(WebKitResponsePolicyDecision* answer) {
    const guint status = webkit_uri_response_get_status_code(webkit_response_policy_decision_get_response(answer));
    if (status < 400 || !webkit_response_policy_decision_is_main_frame_main_resource(answer)) return true;
    Report(Event::LoadingError, "status " + std::to_string(status));
    return false;
}

// A request for a new window carries a navigation decision too, so the scheme is caught there as
// well. Returning FALSE leaves the decision to WebKit's default handler.
gboolean OnDecidePolicy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                        const std::string* scheme) {
    const bool admitted = type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE
                              ? Admit(WEBKIT_RESPONSE_POLICY_DECISION(decision))
                              : Admit(WEBKIT_NAVIGATION_POLICY_DECISION(decision), *scheme);
    if (!admitted) webkit_policy_decision_ignore(decision);
    return !admitted;
}

// TRUE keeps GTK from destroying the window on "delete-event"; it stays until the game hangs up
// and OnGameGone runs.
gboolean AskToClose() {
    Report(Event::ShouldClose);
    return TRUE;
}

gboolean OnKeyReleased(GtkWidget*, GdkEventKey* event) {
    return event->keyval == GDK_KEY_Escape && AskToClose();
}

gboolean Swallow() {
    return TRUE;
}

gboolean OnGameGone(int, GIOCondition, void*) {
    gtk_main_quit();
    return G_SOURCE_REMOVE;
}

// It keeps nothing on disk, and its pages run in WebKit's sandbox.
WebKitWebView* MakeView(std::string& scheme) {
    WebKitWebContext* context = webkit_web_context_new_ephemeral();
    // This must come before the context starts its first web process.
    webkit_web_context_set_sandbox_enabled(context, TRUE);
    g_signal_connect(context, "download-started",
                     G_CALLBACK(+[](WebKitWebContext*, WebKitDownload* download) { webkit_download_cancel(download); }),
                     nullptr);

    auto* view = WEBKIT_WEB_VIEW(webkit_web_view_new_with_context(context));
    webkit_settings_set_hardware_acceleration_policy(webkit_web_view_get_settings(view),
                                                     WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
    g_signal_connect(view, "load-changed", G_CALLBACK(OnLoadChanged), nullptr);
    g_signal_connect(view, "load-failed", G_CALLBACK(OnLoadFailed), nullptr);
    g_signal_connect(view, "web-process-terminated", OnPageCrashed, nullptr);
    // The handler keeps this pointer, so the string must outlive the view; it lives in main.
    g_signal_connect(view, "decide-policy", G_CALLBACK(OnDecidePolicy), &scheme);
    g_signal_connect(view, "close", G_CALLBACK(AskToClose), nullptr);
    g_signal_connect(view, "context-menu", G_CALLBACK(Swallow), nullptr);
    return view;
}

}  // namespace

int main() {
    GdkRectangle area{};
    // Without close-on-exec, WebKit's helper processes would inherit the socket. The call also
    // fails when no such descriptor is open, and then nothing is read.
    const bool told = fcntl(kSocket, F_SETFD, FD_CLOEXEC) == 0 &&
                      std::sscanf(ReadLine().c_str(), "%d %d %d %d", &area.x, &area.y, &area.width, &area.height) == 4;
    if (!told) {
        std::fputs("This program is started by the game.\n", stderr);
        return 2;
    }
    std::string scheme = ReadLine();
    const std::string url = ReadLine();
    if (!gtk_init_check(nullptr, nullptr)) {
        Report(Event::LoadingError, "there is no display");
        return 1;
    }

    WebKitWebView* view = MakeView(scheme);
    auto* window = GTK_WINDOW(gtk_window_new(GTK_WINDOW_TOPLEVEL));
    g_object_bind_property(view, "title", window, "title", G_BINDING_DEFAULT);
    g_signal_connect(window, "delete-event", G_CALLBACK(AskToClose), nullptr);
    g_signal_connect(window, "key-release-event", G_CALLBACK(OnKeyReleased), nullptr);
    gtk_window_set_default_size(window, area.width, area.height);
    gtk_window_move(window, area.x, area.y);
    gtk_container_add(GTK_CONTAINER(window), GTK_WIDGET(view));
    gtk_widget_show_all(GTK_WIDGET(window));
    gtk_widget_grab_focus(GTK_WIDGET(view));

    webkit_web_view_load_uri(view, url.c_str());
    // A hang-up that came earlier is still noticed once the main loop polls.
    g_unix_fd_add(kSocket, G_IO_HUP, OnGameGone, nullptr);
    gtk_main();
}
