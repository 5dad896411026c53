// SPDX-License-Identifier: LicenseRef-proprietary
#include "WindowWatch.h"

#include <QElapsedTimer>
#include <QThread>
#include <cstdlib>
#include <functional>
#include <xcb/xcb.h>

namespace {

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

bool viewableWindowTitled(xcb_connection_t* c, xcb_window_t root, const QString& title) {
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr);
    if (!tree)
        return false;
    bool found = false;
    const xcb_window_t* children = xcb_query_tree_children(tree);
    for (int i = 0; i < xcb_query_tree_children_length(tree) && !found; ++i) {
        xcb_get_window_attributes_reply_t* attrs =
            xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, children[i]), nullptr);
        const bool viewable = attrs && attrs->map_state == XCB_MAP_STATE_VIEWABLE;
        std::free(attrs);
        found = viewable && titleOf(c, children[i]) == title;
    }
    std::free(tree);
    return found;
}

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

double millisecondsUntilDrawn(const QString& title, int timeoutMs) {
    return millisecondsUntil(timeoutMs, [&title](xcb_connection_t* c, const xcb_screen_t* screen) {
        const uint32_t middle =
            pixelAt(c, screen->root, int16_t(screen->width_in_pixels / 2), int16_t(screen->height_in_pixels / 2));
        return middle != 0 && middle != 0xFFFFFF && viewableWindowTitled(c, screen->root, title);
    });
}

double millisecondsUntilMapped(const QString& title, int timeoutMs) {
    return millisecondsUntil(timeoutMs, [&title](xcb_connection_t* c, const xcb_screen_t* screen) {
        return viewableWindowTitled(c, screen->root, title);
    });
}
