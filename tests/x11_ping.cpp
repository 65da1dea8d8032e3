// Asks whether the program behind a window on the X server is still running
// and handling its events: pings the window the way a window manager does
// (_NET_WM_PING) and waits for the program's answer, or for the window to
// stop being shown, whichever comes first. Nothing here goes by the clock: a
// program that is slow to answer is waited for (bound the wait from outside,
// against a hang), and one that ends before answering is seen to, however
// briefly it was up.
//
//   x11_ping WINDOW-ID
//
// Exit status: 0 the program answered; 1 the window is not shown, or stopped
// being shown before an answer came; 2 the window does not take pings; 3 the
// question could not be asked (bad arguments, no X server).

#include <xcb/xcb.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

enum Outcome { Answered = 0, NotShown = 1, TakesNoPings = 2, CannotAsk = 3 };

// Every reply and event from xcb is the caller's to free with free().
struct Free {
    void operator()(void *p) const { std::free(p); }
};
template<typename T>
using Owned = std::unique_ptr<T, Free>;

xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    Owned<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr));
    return reply ? reply->atom : XCB_ATOM_NONE;
}

bool listsProtocol(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t protocols,
                   xcb_atom_t wanted)
{
    Owned<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, protocols, XCB_ATOM_ATOM, 0, 64),
        nullptr));
    if (!reply || reply->format != 32)
        return false;
    const auto *listed = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    for (int i = 0; i < count; ++i) {
        if (listed[i] == wanted)
            return true;
    }
    return false;
}

Outcome ping(xcb_connection_t *connection, xcb_window_t root, xcb_window_t window)
{
    // Watch first, look second: a window that goes away after the look is
    // then reported by an event, and one that went before it fails the look.
    // The answer comes as a message to the root window, sent to whoever
    // watches the root's structure (Qt) or its substructure (the mask window
    // managers are told to send it with): both are watched.
    const uint32_t structure = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    Owned<xcb_generic_error_t> gone(xcb_request_check(
        connection, xcb_change_window_attributes_checked(connection, window, XCB_CW_EVENT_MASK,
                                                         &structure)));
    if (gone) {
        std::fprintf(stderr, "x11_ping: no window 0x%x\n", window);
        return NotShown;
    }
    const uint32_t rootMask = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &rootMask);

    Owned<xcb_get_window_attributes_reply_t> attributes(xcb_get_window_attributes_reply(
        connection, xcb_get_window_attributes(connection, window), nullptr));
    if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE)
        return NotShown;

    const xcb_atom_t protocols = atom(connection, "WM_PROTOCOLS");
    const xcb_atom_t pingAtom = atom(connection, "_NET_WM_PING");
    if (!listsProtocol(connection, window, protocols, pingAtom))
        return TakesNoPings;

    xcb_client_message_event_t message;
    std::memset(&message, 0, sizeof message);
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = protocols;
    message.data.data32[0] = pingAtom;
    message.data.data32[1] = XCB_CURRENT_TIME;
    message.data.data32[2] = window;
    xcb_send_event(connection, 0, window, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(connection);

    for (;;) {
        Owned<xcb_generic_event_t> event(xcb_wait_for_event(connection));
        if (!event) {
            std::fprintf(stderr, "x11_ping: lost the X server\n");
            return CannotAsk;
        }
        switch (event->response_type & 0x7f) {
        case XCB_CLIENT_MESSAGE: {
            const auto *answer = reinterpret_cast<const xcb_client_message_event_t *>(event.get());
            if (answer->window == root && answer->type == protocols
                && answer->data.data32[0] == pingAtom && answer->data.data32[2] == window)
                return Answered;
            break;
        }
        case XCB_UNMAP_NOTIFY:
            if (reinterpret_cast<const xcb_unmap_notify_event_t *>(event.get())->window == window)
                return NotShown;
            break;
        case XCB_DESTROY_NOTIFY:
            if (reinterpret_cast<const xcb_destroy_notify_event_t *>(event.get())->window == window)
                return NotShown;
            break;
        default:
            break;
        }
    }
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: x11_ping WINDOW-ID\n");
        return CannotAsk;
    }
    char *end = nullptr;
    errno = 0;
    const unsigned long id = std::strtoul(argv[1], &end, 0);
    if (errno != 0 || end == argv[1] || *end != '\0' || id == 0 || id > 0xffffffffUL) {
        std::fprintf(stderr, "x11_ping: not a window id: %s\n", argv[1]);
        return CannotAsk;
    }

    int screenNumber = 0;
    xcb_connection_t *connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "x11_ping: cannot connect to the X server\n");
        xcb_disconnect(connection);
        return CannotAsk;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber && screens.rem > 0; ++i)
        xcb_screen_next(&screens);
    const Outcome outcome = ping(connection, screens.data->root, static_cast<xcb_window_t>(id));
    xcb_disconnect(connection);
    return outcome;
}
