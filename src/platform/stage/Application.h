// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every classroom process sets up before its first board: fonts and the application's name.
namespace platform {

// The parent's password lives in the classroom's memory: a crash must not write that memory into a
// core file in the child's folder, nor may another program of the user read it from /proc.
void keepMemoryPrivate();

// The boards name "MS Sans Serif" and "Arial"; on this desktop they resolve to metric look-alikes.
void prepareApplication();
// The classroom's icon on its windows; once the classroom shows (drawing it at every size is slow).
void giveWindowsTheirIcon();

} // namespace platform
