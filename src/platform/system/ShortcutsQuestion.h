// SPDX-License-Identifier: LicenseRef-proprietary
#pragma once
// GNOME asks the user before it lets a window hold the desktop's shortcuts, and remembers the answer
// in its permission store for a program it knows by its desktop entry. For a program it does not know
// (a build run from its source tree), or without a permission store, it asks again for every new
// surface; its question is a modal dialog, and a modal dialog closes an open menu at once: no menu
// could be used.
namespace platform::sys {

// Whether the desktop will put its question for every new surface that asks to hold the shortcuts.
bool desktopAsksForEverySurface();

} // namespace platform::sys
