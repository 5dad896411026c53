// SPDX-License-Identifier: LicenseRef-proprietary
#include "platform/system/ShortcutsQuestion.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QGuiApplication>
#include <QStandardPaths>

namespace platform::sys {
namespace {

bool onGnome() {
    const QList<QByteArray> desktops = qgetenv("XDG_CURRENT_DESKTOP").split(':');
    return std::any_of(desktops.begin(), desktops.end(),
                       [](const QByteArray& desktop) { return desktop.trimmed().toUpper() == "GNOME"; });
}

bool gnomeKnowsUs() {
    const QString entry = QGuiApplication::desktopFileName() + QStringLiteral(".desktop");
    return !QStandardPaths::locate(QStandardPaths::ApplicationsLocation, entry).isEmpty();
}

bool permissionStoreAnswers() {
    QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface();
    if (!bus)
        return false;
    const QString store = QStringLiteral("org.freedesktop.impl.portal.PermissionStore");
    return bus->isServiceRegistered(store).value() || bus->activatableServiceNames().value().contains(store);
}

} // namespace

bool desktopAsksForEverySurface() {
    return onGnome() && !(gnomeKnowsUs() && permissionStoreAnswers());
}

} // namespace platform::sys
