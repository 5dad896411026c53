// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// GNOME asks the user before it lets a window hold the desktop's shortcuts, and remembers the answer
// in its permission store for a program it knows by its desktop entry. For a program it does not know
// (a build run from its source tree), or without a permission store, it asks again for every new
// surface; its question is a modal dialog, and a modal dialog closes an open menu at once: no menu
// could be used.
//
// The answer is the parent's: a child at the keyboard may answer "Deny" (Escape), and from then on
// GNOME keeps its keys on every start. The classroom tells the parent so and lets the parent take that
// answer back, so that GNOME asks again; it never stores an answer itself.
#include <QDBusConnection>
#include <QString>
#include <optional>

namespace platform::sys {

// Whether the desktop will put its question for every new surface that asks to hold the shortcuts.
bool desktopAsksForEverySurface();

enum class ShortcutsAnswer { NotStored, Allowed, Denied, StoreUnreachable };

// The answer GNOME keeps for the program with desktop entry `appId` ("name.desktop").
ShortcutsAnswer storedShortcutsAnswer(const QDBusConnection& bus, const QString& appId);
// Takes the stored answer away, whatever it was; NotStored when done (or there was none).
ShortcutsAnswer forgetShortcutsAnswer(const QDBusConnection& bus, const QString& appId);

// The classroom's own desktop entry id, as GNOME names it in its permission store.
QString classroomAppId();
// On GNOME, where it keeps "Deny" for the classroom: what the parent is told, and how to give GNOME
// the question back. Nothing elsewhere.
std::optional<QString> shortcutsRefusalNote(const QDBusConnection& bus = QDBusConnection::sessionBus());
// The parent's command (pipkins-classroom --ask-again): says what it did on standard output, or why
// it could not on standard error; the exit status.
int askAgainForTheKeys();

} // namespace platform::sys
