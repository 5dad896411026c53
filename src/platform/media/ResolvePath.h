// SPDX-License-Identifier: LicenseRef-proprietary
#pragma once

#include <QDir>
#include <QString>

namespace platform::media {

// The name of the folder's entry that matches name without regard to case: name itself when it
// exists, else the first match in name order, so the choice is stable; empty when none matches.
QString entryIgnoringCase(const QDir& folder, const QString& name, QDir::Filters filters);

// Sound files are named in mixed case ("a.WAV", "voice.wav"); every path component is matched without
// regard to case, and a backslash counts as a folder separator. Returns an empty string when nothing matches.
QString resolveExistingPath(const QString& path);

// Where a write to `path` should go: the existing file it names in any case, or else the name as given
// inside the case-insensitively found folder.
QString resolvePathForWriting(const QString& path);

} // namespace platform::media
