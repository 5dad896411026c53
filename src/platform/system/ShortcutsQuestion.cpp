// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/system/ShortcutsQuestion.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QStandardPaths>
#include <cstdio>

namespace platform::sys {
namespace {

// XDG_CURRENT_DESKTOP may list several desktops separated by colons, so "ubuntu:GNOME" counts as
// GNOME because one entry, trimmed and upper-cased, matches; an unset variable splits into one
// empty entry and gives false.
bool onGnome() {
    const QList<QByteArray> desktops = qgetenv("XDG_CURRENT_DESKTOP").split(':');
    return std::any_of(desktops.begin(), desktops.end(),
                       [](const QByteArray& desktop) { return desktop.trimmed().toUpper() == "GNOME"; });
}

// GNOME can only keep an answer for a program whose desktop entry it finds, so Qt's desktop file
// name plus ".desktop" must be found in an applications directory; a build run without an
// installed entry gives false.
bool gnomeKnowsUs() {
    const QString entry = QGuiApplication::desktopFileName() + QStringLiteral(".desktop");
    return !QStandardPaths::locate(QStandardPaths::ApplicationsLocation, entry).isEmpty();
}

const QString storeService = QStringLiteral("org.freedesktop.impl.portal.PermissionStore");
const QString storePath = QStringLiteral("/org/freedesktop/impl/portal/PermissionStore");
// Where GNOME Shell keeps its answer to "Allow inhibiting shortcuts", and the answers it writes.
const QString gnomeTable = QStringLiteral("gnome");
const QString shortcutsId = QStringLiteral("shortcuts-inhibitor");
const QString granted = QStringLiteral("GRANTED");
const QString denied = QStringLiteral("DENIED");
// A store that does not answer within this is taken as unreachable: the classroom does not wait on it.
constexpr int storeTimeoutMs = 3000;

// Blocks for at most storeTimeoutMs; a store that does not answer in time yields an error reply,
// which the callers report as StoreUnreachable. The interface name is the same as the service
// name.
QDBusMessage callStore(const QDBusConnection& bus, const QString& method, const QVariantList& arguments) {
    QDBusMessage call = QDBusMessage::createMethodCall(storeService, storePath, storeService, method);
    call.setArguments(arguments);
    return bus.call(call, QDBus::Block, storeTimeoutMs);
}

// The store reports a missing table or entry with an error whose name ends in ".NotFound", which
// must not be confused with the store itself being absent.
bool isNotFound(const QDBusMessage& reply) {
    return reply.type() == QDBusMessage::ErrorMessage && reply.errorName().endsWith(QLatin1String(".NotFound"));
}

// The store counts as reachable when it already runs on the session bus or the bus can start it on
// demand; with no bus interface at all it does not.
bool permissionStoreAnswers() {
    QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface();
    if (!bus)
        return false;
    return bus->isServiceRegistered(storeService).value() ||
           bus->activatableServiceNames().value().contains(storeService);
}

} // namespace

// True on GNOME unless it both finds the entry and has a store: for example, GNOME with the entry
// installed but no store still asks for every surface.
bool desktopAsksForEverySurface() {
    return onGnome() && !(gnomeKnowsUs() && permissionStoreAnswers());
}

// GetPermission returns the list of strings kept for appId. A NotFound error means nothing is
// stored, any other error or an empty reply means the store is unreachable, and a first string
// other than GRANTED is taken as Denied.
ShortcutsAnswer storedShortcutsAnswer(const QDBusConnection& bus, const QString& appId) {
    const QDBusMessage reply = callStore(bus, QStringLiteral("GetPermission"), {gnomeTable, shortcutsId, appId});
    if (isNotFound(reply))
        return ShortcutsAnswer::NotStored;
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return ShortcutsAnswer::StoreUnreachable;
    const QStringList answer = qdbus_cast<QStringList>(reply.arguments().constFirst());
    // The entry names other programs but not the classroom.
    if (answer.isEmpty())
        return ShortcutsAnswer::NotStored;
    return answer.constFirst() == granted ? ShortcutsAnswer::Allowed : ShortcutsAnswer::Denied;
}

// After the delete, or when there was nothing to delete, the answer is read back so the caller
// learns whether it is really gone: NotStored is the only outcome that means success.
ShortcutsAnswer forgetShortcutsAnswer(const QDBusConnection& bus, const QString& appId) {
    const QDBusMessage reply = callStore(bus, QStringLiteral("DeletePermission"), {gnomeTable, shortcutsId, appId});
    if (reply.type() == QDBusMessage::ReplyMessage || isNotFound(reply))
        return storedShortcutsAnswer(bus, appId);
    return ShortcutsAnswer::StoreUnreachable;
}

QString classroomAppId() {
    // The package's desktop entry, which the classroom also names to the desktop at start.
    return QStringLiteral("org.pipkinsclassroom.classroom.desktop");
}

// Gives a note only on GNOME with a stored Denied; Allowed, NotStored and an unreachable store
// give none.
std::optional<QString> shortcutsRefusalNote(const QDBusConnection& bus) {
    if (!onGnome() || storedShortcutsAnswer(bus, classroomAppId()) != ShortcutsAnswer::Denied)
        return std::nullopt;
    return QStringLiteral("GNOME has been told not to let Pipkin's Classroom hold the keys, so on GNOME on "
                          "Wayland the Super key and Alt+Tab can take the child out of the classroom. To let GNOME "
                          "ask again, leave the classroom, type  pipkins-classroom --ask-again  in a terminal, "
                          "start the classroom and click \"Allow\" when GNOME asks.");
}

// Exits 0 only when the read-back finds nothing stored; an answer still stored after the delete
// goes to the default case.
int askAgainForTheKeys() {
    switch (forgetShortcutsAnswer(QDBusConnection::sessionBus(), classroomAppId())) {
    case ShortcutsAnswer::NotStored:
        std::puts("GNOME will ask whether Pipkin's Classroom may hold the keys the next time it starts:\n"
                  "click \"Allow\" (or press Return) then, while the child is not at the keyboard.");
        return 0;
    case ShortcutsAnswer::StoreUnreachable:
        std::fputs("pipkins-classroom: GNOME's permission store (xdg-desktop-portal) did not answer; "
                   "nothing was changed.\n",
                   stderr);
        return 1;
    default:
        std::fputs("pipkins-classroom: GNOME's answer could not be taken back.\n", stderr);
        return 1;
    }
}

} // namespace platform::sys
