// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/system/X11Windows.h"

#include <QApplication>
#include <QWidget>
#include <algorithm>
#include <unistd.h>
#include <xcb/xcb_ewmh.h>
#include <xcb/xcb_icccm.h>

namespace platform::sys {
namespace {
// The intern request takes the name's length without its terminating NUL, hence sizeof minus one
// at the call below.
constexpr char deleteWindowName[] = "WM_DELETE_WINDOW";
} // namespace

// Everything atoms() learns in its one attempt: the EWMH connection with its atoms and screens,
// the index of the screen whose root is ours, and the atom a close request carries.
struct X11Windows::Atoms {
    xcb_ewmh_connection_t ewmh{};
    int screen = 0;
    xcb_atom_t deleteWindow = XCB_ATOM_NONE;

    Atoms() = default;
    // Frees what a successful xcb_ewmh_init_atoms_replies allocated; after a failed one atoms()
    // has zeroed the struct first.
    ~Atoms() { xcb_ewmh_connection_wipe(&ewmh); }
    // A copy would wipe the same EWMH screens a second time when destroyed.
    Atoms(const Atoms&) = delete;
    Atoms& operator=(const Atoms&) = delete;
};

X11Windows::X11Windows(xcb_connection_t* connection, xcb_window_t root) : connection_(connection), root_(root) {}

X11Windows::~X11Windows() = default;

// An atom never changes while the server runs: all of them are asked for in one go, once, and only
// when first needed, not while the classroom starts.
X11Windows::Atoms* X11Windows::atoms() {
    // A failure is remembered too: atoms_ stays null and every later call returns null without
    // asking the server again, so callers take their fallbacks (the tree walk, a pid of 0, an
    // empty name).
    if (atomsAsked_)
        return atoms_.get();
    atomsAsked_ = true;
    auto atoms = std::make_unique<Atoms>();
    // Both requests go out before any reply is awaited, so all the atoms cost one round trip.
    const auto deleteCookie = xcb_intern_atom(connection_, 0, uint16_t(sizeof deleteWindowName - 1), deleteWindowName);
    xcb_intern_atom_cookie_t* cookies = xcb_ewmh_init_atoms(connection_, &atoms->ewmh);
    // Read before the EWMH check so that the early return below never leaves this reply unread.
    XcbReply<xcb_intern_atom_reply_t> deleteWindow{xcb_intern_atom_reply(connection_, deleteCookie, nullptr)};
    // The library frees its cookies either way, and what it allocated when it fails.
    if (!cookies || !xcb_ewmh_init_atoms_replies(&atoms->ewmh, cookies, nullptr)) {
        // Zeroed so that the destructor's wipe, run as atoms leaves scope, does not free again
        // what the failing library call already freed.
        atoms->ewmh = {};
        return nullptr;
    }
    // The _NET requests take a screen number, not a root: e.g. with two screens whose roots are A
    // and B and root_ == B, the index stored is 1.
    const auto screen = std::find_if(atoms->ewmh.screens, atoms->ewmh.screens + atoms->ewmh.nb_screens,
                                     [this](const xcb_screen_t* s) { return s->root == root_; });
    // Here the filled EWMH data is wiped by the destructor of atoms as it leaves scope, and atoms_
    // stays null for good.
    if (screen == atoms->ewmh.screens + atoms->ewmh.nb_screens || !deleteWindow)
        return nullptr;
    atoms->screen = int(screen - atoms->ewmh.screens);
    atoms->deleteWindow = deleteWindow->atom;
    atoms_ = std::move(atoms);
    return atoms_.get();
}

std::vector<xcb_window_t> X11Windows::clientWindows() {
    if (Atoms* a = atoms()) {
        xcb_ewmh_get_windows_reply_t list{};
        if (xcb_ewmh_get_client_list_reply(&a->ewmh, xcb_ewmh_get_client_list(&a->ewmh, a->screen), &list, nullptr)) {
            // Copied out because the list's memory belongs to the reply, which is wiped next.
            std::vector<xcb_window_t> clients(list.windows, list.windows + list.windows_len);
            xcb_ewmh_get_windows_reply_wipe(&list);
            // An empty list counts as no list, so a manager that sets the property but leaves it
            // empty still gets the tree walk.
            if (!clients.empty())
                return clients;
        }
    }
    return topLevelWindows();
}

// Two levels deep, one query per root child: with 30 root children that is 31 round trips; each
// child is followed by its own children.
std::vector<xcb_window_t> X11Windows::topLevelWindows() {
    std::vector<xcb_window_t> windows;
    XcbReply<xcb_query_tree_reply_t> tree{
        xcb_query_tree_reply(connection_, xcb_query_tree(connection_, root_), nullptr)};
    if (!tree)
        return windows;
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
        windows.push_back(children[i]);
        XcbReply<xcb_query_tree_reply_t> sub{
            xcb_query_tree_reply(connection_, xcb_query_tree(connection_, children[i]), nullptr)};
        // A child that vanished between the two queries has no reply; it was already added above
        // and stays in the list.
        if (!sub)
            continue;
        const xcb_window_t* grand = xcb_query_tree_children(sub.get());
        windows.insert(windows.end(), grand, grand + xcb_query_tree_children_length(sub.get()));
    }
    return windows;
}

long X11Windows::windowPid(xcb_window_t window) {
    Atoms* a = atoms();
    uint32_t pid = 0;
    // Also 0 when the window has no _NET_WM_PID; the process id isOurs compares it with is never
    // 0, so such a window is never ours by pid.
    if (!a || !xcb_ewmh_get_wm_pid_reply(&a->ewmh, xcb_ewmh_get_wm_pid(&a->ewmh, window), &pid, nullptr))
        return 0;
    return long(pid);
}

QString X11Windows::windowManagerName() {
    Atoms* a = atoms();
    xcb_window_t check = XCB_NONE;
    // _NET_SUPPORTING_WM_CHECK on the root names a window the manager owns; that window's title is
    // the manager's name.
    if (!a || !xcb_ewmh_get_supporting_wm_check_reply(&a->ewmh, xcb_ewmh_get_supporting_wm_check(&a->ewmh, root_),
                                                      &check, nullptr))
        return {};
    return windowTitle(check);
}

QString X11Windows::windowTitle(xcb_window_t window) {
    if (Atoms* a = atoms()) {
        xcb_ewmh_get_utf8_strings_reply_t name{};
        if (xcb_ewmh_get_wm_name_reply(&a->ewmh, xcb_ewmh_get_wm_name(&a->ewmh, window), &name, nullptr)) {
            // The length is passed because the EWMH strings carry no terminating NUL.
            QString title = QString::fromUtf8(name.strings, qsizetype(name.strings_len));
            xcb_ewmh_get_utf8_strings_reply_wipe(&name);
            // An empty _NET_WM_NAME falls through to WM_NAME as if there were none.
            if (!title.isEmpty())
                return title;
        }
    }
    // A window manager older than the EWMH names its window the ICCCM way: in Latin-1 when typed STRING.
    xcb_icccm_get_text_property_reply_t name{};
    if (!xcb_icccm_get_wm_name_reply(connection_, xcb_icccm_get_wm_name(connection_, window), &name, nullptr))
        return {};
    // Only 8-bit data is text; STRING is read as Latin-1 and any other type as UTF-8.
    QString title = name.format != 8                   ? QString()
                    : name.encoding == XCB_ATOM_STRING ? QString::fromLatin1(name.name, qsizetype(name.name_len))
                                                       : QString::fromUtf8(name.name, qsizetype(name.name_len));
    xcb_icccm_get_text_property_reply_wipe(&name);
    return title;
}

xcb_window_t X11Windows::inputFocus() {
    XcbReply<xcb_get_input_focus_reply_t> focus{
        xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr)};
    // A failed reply also gives XCB_NONE; the focus can besides be PointerRoot, which the key
    // lock's walks treat like the root.
    return focus ? focus->focus : xcb_window_t(XCB_NONE);
}

xcb_window_t X11Windows::parent(xcb_window_t window) {
    XcbReply<xcb_query_tree_reply_t> tree{
        xcb_query_tree_reply(connection_, xcb_query_tree(connection_, window), nullptr)};
    // The root's parent is XCB_NONE, so a walk up from any window ends there at the latest.
    return tree ? tree->parent : xcb_window_t(XCB_NONE);
}

bool X11Windows::exists(xcb_window_t window) {
    XcbReply<xcb_get_window_attributes_reply_t> reply{
        xcb_get_window_attributes_reply(connection_, xcb_get_window_attributes(connection_, window), nullptr)};
    // Any reply at all means the server still knows the window.
    return bool(reply);
}

bool X11Windows::isOurs(xcb_window_t window) {
    // The cheap in-process check runs first; the pid question costs a round trip.
    return isOurOwnWindow(window) || windowPid(window) == long(getpid());
}

// The lock looks at the focus four times a second, and it is almost always on the classroom's window.
bool X11Windows::isOurOwnWindow(xcb_window_t window) {
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(), [window](const QWidget* w) {
        // A widget without a native window has id 0 and is skipped, so XCB_NONE never matches one.
        return w->internalWinId() && xcb_window_t(w->internalWinId()) == window;
    });
}

void X11Windows::activate(xcb_window_t window) {
    if (Atoms* a = atoms())
        xcb_ewmh_request_change_active_window(&a->ewmh, a->screen, window, XCB_EWMH_CLIENT_SOURCE_TYPE_OTHER,
                                              XCB_CURRENT_TIME, XCB_NONE);
    // The raise happens with or without atoms; nothing is flushed here, the caller's sync() sends
    // and awaits both.
    const uint32_t above = XCB_STACK_MODE_ABOVE;
    xcb_configure_window(connection_, window, XCB_CONFIG_WINDOW_STACK_MODE, &above);
}

bool X11Windows::askToClose(xcb_window_t window) {
    Atoms* a = atoms();
    xcb_icccm_get_wm_protocols_reply_t protocols{};
    // No atoms, or no WM_PROTOCOLS property: false, and nothing is sent.
    if (!a || !xcb_icccm_get_wm_protocols_reply(connection_,
                                                xcb_icccm_get_wm_protocols(connection_, window, a->ewmh.WM_PROTOCOLS),
                                                &protocols, nullptr))
        return false;
    const bool takesIt = std::find(protocols.atoms, protocols.atoms + protocols.atoms_len, a->deleteWindow) !=
                         protocols.atoms + protocols.atoms_len;
    xcb_icccm_get_wm_protocols_reply_wipe(&protocols);
    // A window that does not list WM_DELETE_WINDOW is left alone; it is never destroyed or killed
    // here.
    if (!takesIt)
        return false;
    // The one ICCCM message neither library sends: to the window's own client, with no event mask.
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = a->ewmh.WM_PROTOCOLS;
    // ICCCM puts the protocol atom in the first word and the timestamp in the second.
    message.data.data32[0] = a->deleteWindow;
    message.data.data32[1] = XCB_CURRENT_TIME;
    // With propagate 0 and an empty mask the event goes to the client that created the window.
    xcb_send_event(connection_, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
    return true;
}

void X11Windows::sync() {
    // Only the wait matters; the reply is freed at once.
    std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
}

} // namespace platform::sys
