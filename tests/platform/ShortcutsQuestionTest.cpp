// SPDX-License-Identifier: GPL-3.0-or-later
// GNOME asks before every new surface may hold the shortcuts unless it knows the classroom by its
// desktop entry and remembers the parent's answer; other desktops never ask that way. Here the
// classroom is run from its source tree, with no desktop entry; the desktop row for GNOME on Wayland
// runs it with the entry and GNOME's permission store.
#include "platform/system/ShortcutsQuestion.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct Desktop {
    const char* name;
    const char* currentDesktop;
    bool asks;
};

void PrintTo(const Desktop& d, std::ostream* os) {
    *os << d.name;
}

class ShortcutsQuestionTest : public ::testing::TestWithParam<Desktop> {
protected:
    void SetUp() override {
        before_ = qgetenv("XDG_CURRENT_DESKTOP");
        dataHomeBefore_ = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", home_.path().toUtf8());
    }
    void TearDown() override {
        qputenv("XDG_CURRENT_DESKTOP", before_);
        qputenv("XDG_DATA_HOME", dataHomeBefore_);
    }
    QTemporaryDir home_;
    QByteArray before_, dataHomeBefore_;
};

TEST_P(ShortcutsQuestionTest, AsksForEverySurfaceOnlyOnAGnomeThatDoesNotKnowTheClassroom) {
    const Desktop& d = GetParam();
    qputenv("XDG_CURRENT_DESKTOP", d.currentDesktop);
    EXPECT_EQ(platform::sys::desktopAsksForEverySurface(), d.asks);
}

INSTANTIATE_TEST_SUITE_P(Desktops, ShortcutsQuestionTest,
                         ::testing::Values(Desktop{"plasma", "KDE", false}, Desktop{"sway", "sway", false},
                                           Desktop{"gnome_run_from_the_source_tree", "GNOME", true},
                                           Desktop{"ubuntus_gnome_run_from_the_source_tree", "ubuntu:GNOME", true}),
                         [](const auto& desktop) { return std::string(desktop.param.name); });

} // namespace
