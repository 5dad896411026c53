// SPDX-License-Identifier: GPL-3.0-or-later
// The classroom's KWin rule ("Ignore global shortcuts" for its own windows) goes into the user's KWin
// rules beside the parent's own rules, which stay exactly as they were, and is named in the list KWin
// reads; a file that has it already is left alone.
#include "platform/system/KWinRules.h"
#include "platform/SafeFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

using namespace platform;
using namespace platform::sys;

namespace {

const QString windowClass = "Pipkin's Classroom";

const QByteArray ourRule = "[pipkins-classroom]\n"
                           "Description=Pipkin's Classroom: the desktop's shortcuts stay away from the child\n"
                           "disableglobalshortcuts=true\n"
                           "disableglobalshortcutsrule=2\n"
                           "wmclass=pipkin's classroom\n"
                           "wmclasscomplete=false\n"
                           "wmclassmatch=1\n";

const QByteArray parentsRule = "[3f2a]\n"
                               "Description=Terminal above\n"
                               "above=true\n"
                               "aboverule=2\n"
                               "wmclass=konsole\n"
                               "wmclassmatch=1\n";

struct RulesCase {
    const char* name;
    QByteArray before;
    // nullopt: the file is left byte for byte as it was.
    std::optional<QByteArray> after;
};

void PrintTo(const RulesCase& c, std::ostream* os) {
    *os << c.name;
}

class KWinRulesTest : public ::testing::TestWithParam<RulesCase> {};

std::string shown(const std::optional<QByteArray>& text) {
    return text ? text->toStdString() : "(left as it was)";
}

// Each row also as the file on disk, where a file left alone is not written at all.
TEST_P(KWinRulesTest, AddsTheRuleAndKeepsEveryOtherLine) {
    const RulesCase& c = GetParam();
    const std::optional<QByteArray> after = kwin::withClassroomRule(c.before, windowClass);
    EXPECT_EQ(shown(after), shown(c.after));
    if (after) {
        EXPECT_EQ(shown(kwin::withClassroomRule(*after, windowClass)), shown(after))
            << "a second start changes nothing";
    }

    QTemporaryDir dir;
    const QString file = dir.filePath("kwinrulesrc");
    ASSERT_TRUE(replaceFile(file, [&](int fd) { return writeAll(fd, c.before); }));
    const auto stamp = regularFileStamp(file);
    EXPECT_EQ(kwin::keepRuleIn(file, windowClass), c.after.has_value());
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll().toStdString(), c.after.value_or(c.before).toStdString());
    if (!c.after) {
        EXPECT_EQ(regularFileStamp(file), stamp) << "not even written again";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, KWinRulesTest,
    ::testing::Values(RulesCase{"none_yet", "", "[General]\ncount=1\nrules=pipkins-classroom\n\n" + ourRule},
                      RulesCase{"the_parents_rule_in_the_list", "[General]\ncount=1\nrules=3f2a\n\n" + parentsRule,
                                "[General]\ncount=2\nrules=3f2a,pipkins-classroom\n\n" + parentsRule + "\n" + ourRule},
                      // Before KWin kept a list, its rules were the groups 1 to count.
                      RulesCase{"numbered_groups_of_an_older_kwin", "[1]\nwmclass=xterm\n\n[General]\ncount=1\n",
                                "[1]\nwmclass=xterm\n\n[General]\ncount=2\nrules=1,pipkins-classroom\n\n" + ourRule},
                      // Our group changed by hand (switched off, another class) is ours again; a comma escaped inside a
                      // name is one name.
                      RulesCase{
                          "our_rule_changed",
                          "[General]\nrules=a\\,b,pipkins-classroom\ncount=2\n\n[pipkins-classroom]\nEnabled=false\n"
                          "wmclass=xterm\n\n" +
                              parentsRule,
                          "[General]\nrules=a\\,b,pipkins-classroom\ncount=2\n\n" + ourRule + "\n" + parentsRule},
                      // Locked by the desktop's kiosk settings: KWin reads "[General][$i]" as General that
                      // nothing may change, and a file opening with "[$i]" as locked whole.
                      RulesCase{"kiosk_locked_group", "[General][$i]\ncount=1\nrules=3f2a\n\n" + parentsRule, {}},
                      RulesCase{"kiosk_locked_file", "[$i]\n[General]\ncount=1\nrules=3f2a\n\n" + parentsRule, {}},
                      RulesCase{"kiosk_locked_key", "[General]\ncount=1\nrules[$i]=3f2a\n\n" + parentsRule, {}},
                      RulesCase{"our_group_locked",
                                "[General]\ncount=1\nrules=pipkins-classroom\n\n"
                                "[pipkins-classroom][$i]\nwmclass=xterm\n",
                                {}},
                      // Files KWin never wrote: read some other way, written back they would say something else.
                      RulesCase{"two_general_groups", "[General]\ncount=0\n\n[General]\ncount=1\nrules=3f2a\n", {}},
                      RulesCase{"a_key_twice", "[General]\nrules=3f2a\nrules=\n", {}},
                      RulesCase{"a_line_that_is_no_key", "[General]\ncount=1\nrules=3f2a\nwho wrote this\n", {}},
                      RulesCase{"a_nul_byte", QByteArray("[General]\ncount=0\n\0\n", 20), {}},
                      // A count of numbered rules the file does not have: two thousand million of them must
                      // not be listed (out of memory), three million not written (22 MB for 27 bytes).
                      RulesCase{"a_count_of_two_thousand_million", "[General]\ncount=2147483647\n", {}},
                      RulesCase{"a_count_of_three_million", "[General]\ncount=3000000\n\n[1]\nwmclass=xterm\n", {}},
                      RulesCase{"a_count_past_the_groups", "[1]\nwmclass=xterm\n\n[General]\ncount=2\n", {}},
                      RulesCase{"a_count_not_a_number", "[General]\ncount=lots\n", {}},
                      RulesCase{"a_negative_count", "[General]\ncount=-1\n", {}},
                      // KConfig's comments and keys before any group are the parent's and stay.
                      RulesCase{"comments_and_keys_before_any_group", "# mine\nlone=1\n[General]\ncount=0\n",
                                "# mine\nlone=1\n[General]\ncount=1\nrules=pipkins-classroom\n\n" + ourRule}),
    [](const auto& rules) { return std::string(rules.param.name); });

class KWinRulesFileTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path(const QString& name) const { return dir.filePath(name); }
    static QByteArray contents(const QString& file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
    }
    static unsigned modeOf(const QString& file) {
        struct stat info {};
        return ::stat(QFile::encodeName(file).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
    }
    static void put(const QString& file, const QByteArray& bytes) {
        ASSERT_TRUE(replaceFile(file, [&](int fd) { return writeAll(fd, bytes); }));
    }
};

TEST_F(KWinRulesFileTest, WritesANewFileInAFolderNotYetThere) {
    const QString file = path("config/kwinrulesrc");
    ASSERT_TRUE(kwin::keepRuleIn(file, windowClass));
    EXPECT_TRUE(contents(file).endsWith(ourRule));
}

TEST_F(KWinRulesFileTest, AFileThatHasTheRuleIsNotWrittenAgain) {
    const QString file = path("kwinrulesrc");
    ASSERT_TRUE(kwin::keepRuleIn(file, windowClass));
    const auto stamp = regularFileStamp(file);
    ASSERT_TRUE(stamp);
    ASSERT_TRUE(kwin::keepRuleIn(file, windowClass));
    EXPECT_EQ(regularFileStamp(file), stamp) << "the same file, not a new copy";
}

// Rules kept in a dotfiles folder and linked into the configuration folder: the link stays a link.
TEST_F(KWinRulesFileTest, ARulesFileBehindALinkIsUpdatedWhereItIs) {
    const QString kept = path("dotfiles-kwinrulesrc"), link = path("kwinrulesrc");
    put(kept, "[General]\ncount=1\nrules=3f2a\n\n" + parentsRule);
    ASSERT_TRUE(QFile::link(kept, link));
    ASSERT_TRUE(kwin::keepRuleIn(link, windowClass));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_TRUE(contents(kept).contains(ourRule));
    EXPECT_TRUE(contents(kept).contains(parentsRule));
}

// The parent's permissions stay: a private file stays private, a read-only one is not written at all.
TEST_F(KWinRulesFileTest, TheFileKeepsItsPermissionsAndAReadOnlyOneIsNotWritten) {
    const QByteArray before = "[General]\ncount=1\nrules=3f2a\n\n" + parentsRule;
    for (const unsigned mode : {0600u, 0640u, 0444u}) {
        const QString file = path(QString("kwinrulesrc-%1").arg(mode, 0, 8));
        put(file, before);
        ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), mode), 0);
        const bool writable = (mode & 0200) != 0;
        EXPECT_EQ(kwin::keepRuleIn(file, windowClass), writable) << file.toStdString();
        EXPECT_EQ(contents(file).contains(ourRule), writable) << file.toStdString();
        EXPECT_EQ(modeOf(file), mode) << file.toStdString();
    }
}

// A link planted in the configuration folder (by anyone who could, for a classroom run as root) never
// has the file it leads to rewritten: neither a link out of the folder nor a second name of a file.
TEST_F(KWinRulesFileTest, ALinkOutOfTheFolderIsNotFollowed) {
    const QString elsewhere = path("elsewhere"), config = path("config");
    ASSERT_TRUE(QDir().mkpath(elsewhere) && QDir().mkpath(config));
    const QByteArray secret = "[General]\ncount=0\n";
    put(elsewhere + "/secret", secret);
    ASSERT_EQ(::chmod(QFile::encodeName(elsewhere + "/secret").constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(elsewhere + "/secret", config + "/kwinrulesrc"));
    EXPECT_FALSE(kwin::keepRuleIn(config + "/kwinrulesrc", windowClass));
    ASSERT_TRUE(QFile::remove(config + "/kwinrulesrc"));
    ASSERT_EQ(::link(QFile::encodeName(elsewhere + "/secret").constData(),
                     QFile::encodeName(config + "/kwinrulesrc").constData()),
              0);
    EXPECT_FALSE(kwin::keepRuleIn(config + "/kwinrulesrc", windowClass));
    EXPECT_EQ(contents(elsewhere + "/secret"), secret);
    EXPECT_EQ(modeOf(elsewhere + "/secret"), 0600u);
    EXPECT_EQ(QFileInfo(elsewhere + "/secret").ownerId(), ::geteuid());
}

// Run as root in another user's home, the classroom leaves that user's file theirs and untouched.
TEST_F(KWinRulesFileTest, AnotherUsersFileIsNotWritten) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can give a file to another user";
    const QString file = path("kwinrulesrc");
    const QByteArray before = "[General]\ncount=0\n";
    put(file, before);
    ASSERT_EQ(::chown(QFile::encodeName(file).constData(), 65534, 65534), 0);
    EXPECT_FALSE(kwin::keepRuleIn(file, windowClass));
    EXPECT_EQ(contents(file), before);
    EXPECT_EQ(QFileInfo(file).ownerId(), 65534u);
}

TEST_F(KWinRulesFileTest, SomethingElseUnderTheNameIsLeftAlone) {
    const QString folder = path("kwinrulesrc");
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_FALSE(kwin::keepRuleIn(folder, windowClass));
    EXPECT_TRUE(QFileInfo(folder).isDir());
}

} // namespace
