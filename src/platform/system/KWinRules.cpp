// SPDX-License-Identifier: LicenseRef-proprietary
#include "platform/system/KWinRules.h"

#include "platform/media/SafeFiles.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QStandardPaths>

namespace platform::sys::kwin {
namespace {

// A rules file larger than this is not KWin's: the classroom leaves it alone.
constexpr qint64 kRulesFileLimit = 1 << 20;

// One group of the file: its header line ("[General]") and the lines up to the next header. The lines
// before the first header make a group without a header.
struct Group {
    QByteArray header;
    QByteArray name;
    QList<QByteArray> lines;
};

QList<Group> groupsOf(const QByteArray& text) {
    QList<Group> groups{Group{}};
    if (text.isEmpty())
        return groups;
    for (const QByteArray& line : text.split('\n')) {
        const QByteArray bare = line.trimmed();
        if (bare.startsWith('[') && bare.endsWith(']'))
            groups.append(Group{line, bare.mid(1, bare.size() - 2), {}});
        else
            groups.last().lines.append(line);
    }
    return groups;
}

QByteArray textOf(const QList<Group>& groups) {
    QList<QByteArray> lines;
    for (const Group& group : groups) {
        if (!group.header.isEmpty())
            lines.append(group.header);
        lines.append(group.lines);
    }
    return lines.join('\n');
}

QByteArray keyOf(const QByteArray& line) {
    const qsizetype equals = line.indexOf('=');
    return equals < 0 ? QByteArray() : line.left(equals).trimmed();
}

std::optional<QByteArray> valueOf(const Group& group, const QByteArray& key) {
    for (const QByteArray& line : group.lines)
        if (keyOf(line) == key)
            return line.mid(line.indexOf('=') + 1).trimmed();
    return std::nullopt;
}

// Lines at the end of a group that only separate it from the next one.
qsizetype endOfContent(const Group& group) {
    qsizetype end = group.lines.size();
    while (end > 0 && group.lines[end - 1].trimmed().isEmpty())
        --end;
    return end;
}

void setValue(Group& group, const QByteArray& key, const QByteArray& value) {
    for (QByteArray& line : group.lines)
        if (keyOf(line) == key) {
            line = key + '=' + value;
            return;
        }
    group.lines.insert(endOfContent(group), key + '=' + value);
}

// KConfig writes a list with commas between its items and a backslash before a comma inside one.
QList<QByteArray> listOf(const QByteArray& value) {
    QList<QByteArray> items;
    QByteArray item;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] == '\\' && i + 1 < value.size()) {
            item += value.mid(i, 2);
            ++i;
        } else if (value[i] == ',') {
            items.append(item);
            item.clear();
        } else {
            item += value[i];
        }
    }
    if (!value.isEmpty())
        items.append(item);
    return items;
}

Group& groupNamed(QList<Group>& groups, const QByteArray& name) {
    for (Group& group : groups)
        if (!group.header.isEmpty() && group.name == name)
            return group;
    // A new group starts after a blank line, as KConfig writes them.
    Group& last = groups.last();
    if (!last.lines.isEmpty() || !last.header.isEmpty()) {
        last.lines.resize(endOfContent(last));
        last.lines.append(QByteArray());
    }
    groups.append(Group{'[' + name + ']', name, {}});
    return groups.last();
}

QList<QByteArray> ruleLines(const QString& windowClass) {
    return {
        "Description=Pipkin's Classroom: the desktop's shortcuts stay away from the child",
        // 2: forced, the parent's choice in the classroom's menus and not the desktop's.
        "disableglobalshortcuts=true",
        "disableglobalshortcutsrule=2",
        // KWin compares the class of a window in lower case; 1: exactly this class.
        "wmclass=" + windowClass.toLower().toUtf8(),
        "wmclasscomplete=false",
        "wmclassmatch=1",
    };
}

} // namespace

QByteArray withClassroomRule(const QByteArray& rules, const QString& windowClass) {
    QList<Group> groups = groupsOf(rules);
    Group& general = groupNamed(groups, "General");
    QList<QByteArray> names = listOf(valueOf(general, "rules").value_or(QByteArray()));
    // Files from before the list of rules name their groups 1 to count.
    if (names.isEmpty())
        for (int i = 1; i <= valueOf(general, "count").value_or("0").toInt(); ++i)
            names.append(QByteArray::number(i));
    if (!names.contains(ruleGroup))
        names.append(ruleGroup);
    setValue(general, "count", QByteArray::number(names.size()));
    setValue(general, "rules", names.join(','));
    Group& rule = groupNamed(groups, ruleGroup);
    const qsizetype separator = rule.lines.size() - endOfContent(rule);
    rule.lines = ruleLines(windowClass);
    for (qsizetype i = 0; i < separator; ++i)
        rule.lines.append(QByteArray());
    const QByteArray changed = textOf(groups);
    return changed.endsWith('\n') ? changed : changed + '\n';
}

bool keepRuleIn(const QString& path, const QString& windowClass) {
    // A rules file kept elsewhere and linked here (a dotfiles folder) is updated where it is.
    const QFileInfo info(path);
    const QString target = info.isSymLink() && !info.canonicalFilePath().isEmpty() ? info.canonicalFilePath() : path;
    QByteArray before;
    switch (lookAt(target).kind) {
    case PathEntry::Kind::missing:
        break;
    case PathEntry::Kind::regular: {
        FileRead read = readRegularFile(target, kRulesFileLimit);
        if (!read.ok())
            return false;
        before = std::move(read.bytes);
        break;
    }
    default:
        return false;
    }
    const QByteArray after = withClassroomRule(before, windowClass);
    if (after == before)
        return true;
    if (!QDir().mkpath(QFileInfo(target).absolutePath()) ||
        !replaceFile(target, [&after](int descriptor) { return writeAll(descriptor, after); }))
        return false;
    // KWin reads its rules again and applies them to the windows it has, the active one included.
    QDBusConnection::sessionBus().send(
        QDBusMessage::createMethodCall("org.kde.KWin", "/KWin", "org.kde.KWin", "reconfigure"));
    return true;
}

bool keepClassroomRule(const QString& windowClass) {
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return !config.isEmpty() && keepRuleIn(config + "/kwinrulesrc", windowClass);
}

} // namespace platform::sys::kwin
