// SPDX-License-Identifier: LicenseRef-proprietary
// The classroom's KWin rule ("Ignore global shortcuts" for its own windows) goes into the user's KWin
// rules beside the parent's own rules, which stay exactly as they were, and is named in the list KWin
// reads; a file that has it already is left alone.
#include "platform/system/KWinRules.h"
#include "platform/media/SafeFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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
    QByteArray after;
};

void PrintTo(const RulesCase& c, std::ostream* os) {
    *os << c.name;
}

class KWinRulesTest : public ::testing::TestWithParam<RulesCase> {};

TEST_P(KWinRulesTest, AddsTheRuleAndKeepsEveryOtherLine) {
    const RulesCase& c = GetParam();
    const QByteArray after = kwin::withClassroomRule(c.before, windowClass);
    EXPECT_EQ(after.toStdString(), c.after.toStdString());
    EXPECT_EQ(kwin::withClassroomRule(after, windowClass), after) << "a second start changes nothing";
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
                          "[General]\nrules=a\\,b,pipkins-classroom\ncount=2\n\n" + ourRule + "\n" + parentsRule}),
    [](const auto& rules) { return std::string(rules.param.name); });

class KWinRulesFileTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path(const QString& name) const { return dir.filePath(name); }
    static QByteArray contents(const QString& file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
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

TEST_F(KWinRulesFileTest, SomethingElseUnderTheNameIsLeftAlone) {
    const QString folder = path("kwinrulesrc");
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_FALSE(kwin::keepRuleIn(folder, windowClass));
    EXPECT_TRUE(QFileInfo(folder).isDir());
}

} // namespace
