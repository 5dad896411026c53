// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// KWin on X11 reads its modifier-only shortcut (Super pressed and released alone, which opens Plasma's
// launcher) from raw input, past any keyboard grab. What stops it, and every other global shortcut
// with it, is KWin's own window rule "Ignore global shortcuts" on the active window. The classroom
// keeps one such rule, for its own windows only, in the user's KWin rules; it applies while a window
// of the classroom is the active one, so the desktop has every shortcut back once the classroom ends.
#include <QByteArray>
#include <QString>

#include <optional>

namespace platform::sys::kwin {

// The group of the rules file that holds the classroom's rule.
inline constexpr char ruleGroup[] = "pipkins-classroom";

// The rules file (KWin's kwinrulesrc) with the classroom's rule in it and named in the list of rules,
// every other rule and line as it was. Unchanged when the rule is there already. nullopt for a file
// the classroom does not fully understand (a group or key locked by the desktop's kiosk settings, a
// line that is not KConfig's, a count of rules the file does not have): it must stay as it is.
std::optional<QByteArray> withClassroomRule(const QByteArray& rules, const QString& windowClass);

// Puts the rule into the rules file at path and asks the running KWin to read its rules again, if
// the file changed. The file keeps its permissions, owner and group. False, the file left as it was,
// when it could not be read or written, is not understood, is not this user's to write (read-only,
// another owner's, one of several names of a file), or is a link that leads out of its folder.
bool keepRuleIn(const QString& path, const QString& windowClass);
// The same in the user's own rules file.
bool keepClassroomRule(const QString& windowClass);

} // namespace platform::sys::kwin
