// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Names of the start folder matched without regard to case. Every look-up runs with the patience of
// the file reads (Patience.h): a folder or a link on a disk that does not answer counts as missing.
#include <QString>

namespace platform {

// The name of the folder's entry that matches name without regard to case: name itself when it
// exists, else the first match in name order, so the choice is stable; empty when none matches.
// With filesOnly, folders (and links to folders) are passed over unless name itself is one.
// Not guarded: the caller runs it with patience.
QString entryIgnoringCase(const QString& folder, const QString& name, bool filesOnly);

// folder + "/" + the entry matching name as above, or folder + "/" + name when none does or the folder
// did not answer in time (so that writing creates it under the name the program uses).
QString fileInFolder(const QString& folder, const QString& name);

// Sound files are named in mixed case ("a.WAV", "voice.wav"); every path component is matched without
// regard to case, and a backslash counts as a folder separator. Returns an empty string when nothing matches.
QString resolveExistingPath(const QString& path);

// Where a write to `path` should go: the existing file it names in any case, or else the name as given
// inside the case-insensitively found folder.
QString resolvePathForWriting(const QString& path);

} // namespace platform
