// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowWatch.h"

#include <QElapsedTimer>
#include <QThread>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <xcb/xcb.h>

namespace {

// Reads WM_NAME as 8-bit text only; any other format, or no reply, gives an empty title. The
// length of 256 counts 32-bit units, so titles up to 1024 bytes come back whole.
QString titleOf(xcb_connection_t* c, xcb_window_t w) {
    auto cookie = xcb_get_property(c, 0, w, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 256);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(c, cookie, nullptr);
    QString title;
    if (reply && reply->format == 8)
        title = QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(reply)),
                                  xcb_get_property_value_length(reply));
    std::free(reply);
    return title;
}

// XCB_WINDOW_NONE when there is none.
xcb_window_t viewableWindowTitled(xcb_connection_t* c, xcb_window_t root, const QString& title) {
    // Only the root's direct children are searched, and the first viewable one whose title matches
    // exactly is returned.
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr);
    if (!tree)
        return XCB_WINDOW_NONE;
    xcb_window_t found = XCB_WINDOW_NONE;
    const xcb_window_t* children = xcb_query_tree_children(tree);
    for (int i = 0; i < xcb_query_tree_children_length(tree) && found == XCB_WINDOW_NONE; ++i) {
        xcb_get_window_attributes_reply_t* attrs =
            xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, children[i]), nullptr);
        const bool viewable = attrs && attrs->map_state == XCB_MAP_STATE_VIEWABLE;
        std::free(attrs);
        if (viewable && titleOf(c, children[i]) == title)
            found = children[i];
    }
    std::free(tree);
    return found;
}

// Passing 0 for only-if-exists makes the server create the atom when it is missing; XCB_ATOM_NONE
// means there was no reply.
xcb_atom_t atomNamed(xcb_connection_t* c, const char* name) {
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr);
    xcb_atom_t atom = XCB_ATOM_NONE;
    if (reply)
        atom = reply->atom;
    std::free(reply);
    return atom;
}

// The window manager's ping: the program answers it to the root window from its event loop.
void sendPing(xcb_connection_t* c, xcb_window_t window, xcb_atom_t protocols, xcb_atom_t ping, uint32_t serial) {
    // The message is zero-filled first so that unused data words go out as 0. With an empty event
    // mask, the server delivers the event to the client that created the window, which is the
    // program itself.
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = protocols;
    message.data.data32[0] = ping;
    message.data.data32[1] = serial;
    message.data.data32[2] = window;
    xcb_send_event(c, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
    xcb_flush(c);
}

// The serial of the ping this event answers; 0 when it answers none.
uint32_t pongSerial(const xcb_generic_event_t* event, xcb_atom_t ping) {
    // Events sent by another client carry the high bit of response_type, and the program's answer
    // is one of them, so the bit is masked off before the type is compared. Serials start at 1, so
    // 0 can safely mean "not a pong".
    if ((event->response_type & 0x7F) != XCB_CLIENT_MESSAGE)
        return 0;
    const auto* message = reinterpret_cast<const xcb_client_message_event_t*>(event);
    return message->format == 32 && message->data.data32[0] == ping ? message->data.data32[1] : 0;
}

// The value is masked to its low 24 bits, so 0xFFFFFFFF, returned when there is no reply or fewer
// than 4 bytes, is a value no real pixel can take.
uint32_t pixelAt(xcb_connection_t* c, xcb_window_t root, int16_t x, int16_t y) {
    xcb_get_image_reply_t* image =
        xcb_get_image_reply(c, xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, root, x, y, 1, 1, ~0U), nullptr);
    uint32_t pixel = 0xFFFFFFFF;
    if (image && xcb_get_image_data_length(image) >= 4)
        pixel = *reinterpret_cast<const uint32_t*>(xcb_get_image_data(image)) & 0xFFFFFF;
    std::free(image);
    return pixel;
}

// Milliseconds from now until seen(connection, screen) holds, polling every millisecond; -1 on timeout
// or without an X server.
double millisecondsUntil(int timeoutMs, const std::function<bool(xcb_connection_t*, const xcb_screen_t*)>& seen) {
    // The timer starts before the connection, so connecting counts toward the result. xcb_connect
    // returns an object even when it fails, so it is disconnected on both paths.
    QElapsedTimer timer;
    timer.start();
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    double result = -1;
    if (!xcb_connection_has_error(c)) {
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        while (timer.elapsed() < timeoutMs) {
            if (seen(c, screen)) {
                result = timer.nsecsElapsed() / 1e6;
                break;
            }
            QThread::usleep(1000);
        }
    }
    xcb_disconnect(c);
    return result;
}

} // namespace

// Drawn means two things at once: a window with this title is viewable, and the pixel at the
// screen's centre, for example (960, 540) on 1920 x 1080, is neither 0 nor 0xFFFFFF.
double millisecondsUntilDrawn(const QString& title, int timeoutMs) {
    return millisecondsUntil(timeoutMs, [&title](xcb_connection_t* c, const xcb_screen_t* screen) {
        const uint32_t middle =
            pixelAt(c, screen->root, int16_t(screen->width_in_pixels / 2), int16_t(screen->height_in_pixels / 2));
        return middle != 0 && middle != 0xFFFFFF && viewableWindowTitled(c, screen->root, title) != XCB_WINDOW_NONE;
    });
}

double millisecondsUntilMapped(const QString& title, int timeoutMs) {
    return millisecondsUntil(timeoutMs, [&title](xcb_connection_t* c, const xcb_screen_t* screen) {
        return viewableWindowTitled(c, screen->root, title) != XCB_WINDOW_NONE;
    });
}

double millisecondsUntilLongestWaitAnswered(const QString& title, const QString& until, int timeoutMs) {
    QElapsedTimer since;
    since.start();
    xcb_window_t window = XCB_WINDOW_NONE;
    xcb_atom_t protocols = XCB_ATOM_NONE, ping = XCB_ATOM_NONE;
    // A ping that waits longer than a few polls met a stall; once none has for a while, the program
    // idles in the title's hold, and a later stall (the ABCs board's own showing) is not the start-up.
    constexpr double stallMs = 5, settledMs = 200;
    // A pong with serial 3 is matched with sentAt[2], the time of the third ping.
    QList<double> sentAt; // by serial - 1
    double longestWait = -1, answeredAt = -1, lastStallEnd = -1;
    millisecondsUntil(timeoutMs, [&](xcb_connection_t* c, const xcb_screen_t* screen) {
        const double now = since.nsecsElapsed() / 1e6;
        while (xcb_generic_event_t* event = xcb_poll_for_event(c)) {
            // Other events give serial 0, so index -1 and wait -1, which never beats the starting
            // longestWait of -1.
            const qsizetype index = qsizetype(pongSerial(event, ping)) - 1;
            const double wait = index >= 0 && index < sentAt.size() ? now - sentAt[index] : -1;
            // Example: a ping sent at 12 ms, answered at 92 ms, waited 80 ms; if that is the
            // longest wait, the result is 92.
            if (wait > longestWait) {
                longestWait = wait;
                answeredAt = now;
            }
            if (wait > stallMs)
                lastStallEnd = now;
            std::free(event);
        }
        // Polling stops once 200 ms have passed since the last wait above 5 ms, or when the
        // `until` window appears.
        if (lastStallEnd >= 0 && now - lastStallEnd > settledMs)
            return true;
        if (viewableWindowTitled(c, screen->root, until) != XCB_WINDOW_NONE)
            return true;
        // This setup runs once, on the first poll that finds the title window. It selects events
        // on the root, where the program sends its answers.
        if (window == XCB_WINDOW_NONE) {
            window = viewableWindowTitled(c, screen->root, title);
            if (window == XCB_WINDOW_NONE)
                return false;
            const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
            xcb_change_window_attributes(c, screen->root, XCB_CW_EVENT_MASK, &mask);
            protocols = atomNamed(c, "WM_PROTOCOLS");
            ping = atomNamed(c, "_NET_WM_PING");
        }
        // A new ping goes out on every poll, about once a millisecond, and its serial is the count
        // of pings sent so far.
        sentAt << now;
        sendPing(c, window, protocols, ping, uint32_t(sentAt.size()));
        return false;
    });
    // The return value of millisecondsUntil is ignored here. The result is the time since this
    // call when the longest-waiting ping was answered, or -1 if no ping was answered.
    return answeredAt;
}
