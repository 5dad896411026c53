// SPDX-License-Identifier: GPL-3.0-or-later
// Every teddy on every board is drawn whole in its box, on every screen from 800 x 600 to 4K: no
// control stacked above it (a caption, a rosette) covers any part of its box, whatever shows later.
#include "ClassroomFixture.h"

#include "abc/Form1.h"
#include "creative/Form2.h"
#include "creative/Form3.h"
#include "letter/ReadMe.h"
#include "numbers/Form5.h"
#include "numbers/Form6.h"
#include "numbers/Form7.h"
#include "numbers/Form8.h"
#include "numbers/form9.h"
#include "platform/Control.h"
#include "platform/Image.h"
#include "platform/Screen.h"

#include <QLabel>

namespace {

// Each screen size gets its own run; TearDown drops the pixel override so that later tests measure
// against the real screen again.
class WholeTeddiesTest : public ClassroomFixture, public ::testing::WithParamInterface<QSize> {
protected:
    void TearDown() override {
        platform::Screen::overridePixels(std::nullopt);
        ClassroomFixture::TearDown();
    }
};

// The controls stacked above the picture whose boxes reach into its box.
QStringList coveringControls(const platform::Image& teddy) {
    // The picture's siblings are its parent's children, and Qt stacks siblings in that list's
    // order, so a later child is drawn above an earlier one.
    const QWidget* picture = teddy.widget();
    const QObjectList& stack = picture->parentWidget()->children();
    QStringList covering;
    // Only siblings after the picture are checked, because those before it lie beneath the teddy
    // and cannot cover it.
    for (qsizetype i = stack.indexOf(const_cast<QWidget*>(picture)) + 1; i < stack.size(); ++i) {
        const auto* above = qobject_cast<const QWidget*>(stack[i]);
        // Children that are not controls are skipped; visibility is never checked, so a control
        // that is hidden now still counts, because it may be shown later.
        const platform::Control* control = platform::Control::fromWidget(above);
        // Both geometries are in the same parent's coordinates, so they are compared directly; an
        // overlap of a single pixel is enough to count.
        if (!control || !above->geometry().intersects(picture->geometry()))
            continue;
        const auto* label = qobject_cast<const QLabel*>(above);
        // A label with no accessible name is identified by its text; every other widget is
        // identified by its accessible name.
        const QString name = label && above->accessibleName().isEmpty() ? label->text() : above->accessibleName();
        covering << QString("\"%1\" at %2, %3").arg(name).arg(control->left()).arg(control->top());
    }
    return covering;
}

TEST_P(WholeTeddiesTest, NoControlLiesOverATeddy) {
    // The override is set before fitAllBoards, so every board, shown or hidden, is laid out at
    // this screen size before its teddies are measured.
    platform::Screen::overridePixels(GetParam());
    room().fitAllBoards();
    const std::pair<const char*, const platform::Image*> teddies[] = {
        {"ABCs board", &room().form1().Image1},
        {"Colors & Shapes, the pointing teddy", &room().form2().Image5},
        {"Colors & Shapes, the teddy to drag", &room().form2().Imagedrop2},
        {"ChalkBoard", &room().form3().Image1},
        {"123s, waving", &room().form5().ImageTeddy1},
        {"123s, beside the operator", &room().form5().ImageTeddy2},
        {"123s, beside =", &room().form5().ImageTeddy3},
        {"Times Tables", &room().form6().Image1},
        {"Multiply Board", &room().form7().Image1},
        {"Problem Board", &room().form8().Image1},
        {"Divide Board", &room().form9().Image1},
        {"Letter Board", &room().readMe().Image1}};
    for (const auto& [board, teddy] : teddies) {
        const QStringList covering = coveringControls(*teddy);
        EXPECT_TRUE(covering.isEmpty()) << board << ": covered by " << covering.join(", ").toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, WholeTeddiesTest,
                         ::testing::Values(QSize(800, 600), QSize(1024, 768), QSize(1366, 768), QSize(1920, 1080),
                                           QSize(2560, 1080), QSize(3840, 2160)),
                         [](const auto& shape) {
                             // This gives each run a name such as "1366x768" instead of a plain
                             // index.
                             return std::to_string(shape.param.width()) + "x" + std::to_string(shape.param.height());
                         });

} // namespace
