// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/system/KWinRules.h"

#include "platform/SafeFiles.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QSet>
#include <QStandardPaths>

#include <algorithm>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::sys::kwin {
namespace {

// A rules file larger than this is not KWin's: the classroom leaves it alone, and never writes one.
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

// KConfig reads "[General][$i]" as the group General locked by the desktop's kiosk settings, and a
// "[$i]" of its own as the whole file locked; the classroom writes no such group.
bool isPlainGroupName(const QByteArray& name) {
    return !name.isEmpty() && name == name.trimmed() && !name.startsWith('$') && !name.contains('[') &&
           !name.contains(']');
}

bool isKConfigLine(const QByteArray& line) {
    const QByteArray bare = line.trimmed();
    return bare.isEmpty() || bare.startsWith('#') || !keyOf(line).isEmpty();
}

// In the groups the classroom reads or writes: a key once each, and none locked or localised
// ("rules[$i]="), which KConfig would read in its own way.
bool hasPlainKeys(const Group& group) {
    QList<QByteArray> seen;
    for (const QByteArray& line : group.lines) {
        const QByteArray key = keyOf(line);
        if (key.isEmpty())
            continue;
        if (key.contains('[') || seen.contains(key))
            return false;
        seen.append(key);
    }
    return true;
}

bool understood(const QByteArray& text, const QList<Group>& groups) {
    if (text.contains('\0'))
        return false;
    int general = 0, ours = 0;
    for (const Group& group : groups) {
        if (!group.header.isEmpty() && !isPlainGroupName(group.name))
            return false;
        if (!std::all_of(group.lines.begin(), group.lines.end(), isKConfigLine))
            return false;
        const bool named = !group.header.isEmpty() && (group.name == "General" || group.name == ruleGroup);
        if (named && !hasPlainKeys(group))
            return false;
        general += named && group.name == "General" ? 1 : 0;
        ours += named && group.name == ruleGroup ? 1 : 0;
    }
    return general <= 1 && ours <= 1;
}

// Files from before the list of rules name their groups 1 to count; a count of groups the file does
// not have is not one KWin wrote (and a count of two thousand million must not become a list).
std::optional<QList<QByteArray>> numberedRules(const Group& general, const QList<Group>& groups) {
    bool number = true;
    const int count = valueOf(general, "count").value_or("0").toInt(&number);
    if (!number || count < 0 || count >= groups.size())
        return std::nullopt;
    QSet<QByteArray> names;
    for (const Group& group : groups)
        names.insert(group.name);
    QList<QByteArray> rules;
    for (int i = 1; i <= count; ++i) {
        rules.append(QByteArray::number(i));
        if (!names.contains(rules.last()))
            return std::nullopt;
    }
    return rules;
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

// The parent hears once why the classroom did not add its rule; the key lock asks again and again.
bool leftAsItWas(const QString& path, const char* why) {
    static bool said = false;
    if (!said)
        std::fprintf(stderr, "pipkins-classroom: %s left as it was (%s): KWin's global shortcuts are not held off\n",
                     qPrintable(QDir::toNativeSeparators(path)), why);
    said = true;
    return false;
}

// The file the rules path names. A rules file kept elsewhere in the configuration folder and linked
// here is updated where it is; a link out of the folder is not followed, so that a planted link never
// has the classroom (perhaps run as root) rewrite a file elsewhere.
std::optional<QString> fileWithinItsFolder(const QString& path) {
    const QFileInfo info(path);
    if (!info.isSymLink())
        return path;
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    const QString target = info.canonicalFilePath();
    if (folder.isEmpty() || target.isEmpty() || !target.startsWith(folder + '/'))
        return std::nullopt;
    return target;
}

} // namespace

std::optional<QByteArray> withClassroomRule(const QByteArray& rules, const QString& windowClass) {
    QList<Group> groups = groupsOf(rules);
    if (!understood(rules, groups))
        return std::nullopt;
    Group& general = groupNamed(groups, "General");
    QList<QByteArray> names = listOf(valueOf(general, "rules").value_or(QByteArray()));
    if (names.isEmpty()) {
        std::optional<QList<QByteArray>> numbered = numberedRules(general, groups);
        if (!numbered)
            return std::nullopt;
        names = std::move(*numbered);
    }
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
    if (changed.size() >= kRulesFileLimit)
        return std::nullopt;
    return changed.endsWith('\n') ? changed : changed + '\n';
}

bool keepRuleIn(const QString& path, const QString& windowClass) {
    const std::optional<QString> target = fileWithinItsFolder(path);
    if (!target)
        return leftAsItWas(path, "a link that leads nowhere or out of its folder");
    QByteArray before;
    NewFileAccess access;
    const PathEntry entry = lookAt(*target);
    switch (entry.kind) {
    case PathEntry::Kind::missing:
        break;
    case PathEntry::Kind::regular: {
        // Only a file the user may write; replacing it must not split it from another of its names.
        if (entry.owner != ::geteuid() || (entry.mode & S_IWUSR) == 0 || entry.links != 1)
            return leftAsItWas(*target, "not this user's to write");
        FileRead read = readRegularFile(*target, kRulesFileLimit);
        if (!read.ok())
            return leftAsItWas(*target, "unreadable, or too large to be KWin's");
        before = std::move(read.bytes);
        access = {entry.mode, entry.group};
        break;
    }
    default:
        return leftAsItWas(*target, "not a file");
    }
    const std::optional<QByteArray> after = withClassroomRule(before, windowClass);
    if (!after)
        return leftAsItWas(*target, "a file the classroom does not fully understand, or one locked by the desktop");
    if (*after == before)
        return true;
    if (!QDir().mkpath(QFileInfo(*target).absolutePath()) ||
        !replaceFile(
            *target, [&after](int descriptor) { return writeAll(descriptor, *after); }, access))
        return leftAsItWas(*target, "could not be written");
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
