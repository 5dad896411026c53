// SPDX-License-Identifier: GPL-3.0-or-later
// The 4:3 design area sits in the middle of every board, whatever the screen's shape: the board's
// background fills the margins beside it (or above and below it on a tall screen), and the child's
// press lands on the board where the child pressed. The ChalkBoard alone is chalk from edge to edge,
// with its tool panel across the whole board.
#include "ClassroomFixture.h"
#include "Input.h"

#include "abc/Form1.h"
#include "creative/Form2.h"
#include "creative/Form3.h"
#include "settings/Form10.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <cmath>
#include <qpa/qwindowsysteminterface.h>

namespace {

using platform::Form;

class DesignAreaTest : public ClassroomFixture, public ::testing::WithParamInterface<QSize> {
protected:
    void SetUp() override {
        ClassroomFixture::SetUp();
        screen_ = QGuiApplication::primaryScreen();
        original_ = screen_->geometry();
        resizeScreen(QRect({0, 0}, GetParam()));
    }
    void TearDown() override {
        resizeScreen(original_);
        ClassroomFixture::TearDown();
    }
    void resizeScreen(QRect to) {
        QWindowSystemInterface::handleScreenGeometryChange(screen_, to, to);
        QCoreApplication::processEvents();
    }
    // The design area's size on this screen, worked out from the screen alone.
    QSize designPixels() const {
        const QSize s = GetParam();
        const double scale = std::min(s.width() / 9600.0, s.height() / 7200.0);
        return {int(std::lround(9600 * scale)), int(std::lround(7200 * scale))};
    }
    // The client area in the window's pixels.
    static QRect placed(Form& board) {
        return QRect(board.client()->mapTo(board.window(), QPoint(0, 0)), board.client()->size());
    }

private:
    QScreen* screen_ = nullptr;
    QRect original_;
};

TEST_P(DesignAreaTest, EveryBoardAndThePasswordFormCentreTheDesignArea) {
    const QSize screen = GetParam();
    const QSize design = designPixels();
    room().form1().colorshapes.click(); // one board shown, the others hidden: both must be centred
    for (Form* board : std::initializer_list<Form*>{&room().form1(), &room().form2(), &room().form10()}) {
        SCOPED_TRACE(board->caption().toStdString());
        const QRect area = placed(*board);
        // All of the board below its menu bar, if it has one.
        const QWidget* below = board->centralWidget();
        const QRect page(below->mapTo(board->window(), QPoint(0, 0)), below->size());
        EXPECT_EQ(page.width(), screen.width());
        EXPECT_EQ(page.bottom(), screen.height() - 1);
        EXPECT_NEAR(area.width(), design.width(), 1);
        EXPECT_NEAR(area.height(), std::min(design.height(), page.height()), 1);
        EXPECT_NEAR(area.left() - page.left(), page.right() - area.right(), 1) << "as much margin left as right";
        EXPECT_NEAR(area.top() - page.top(), page.bottom() - area.bottom(), 1) << "as much above as below";
        // The margins show the board's own background, not the window's black.
        const QImage shot = board->centralWidget()->grab().toImage();
        const QColor back = platform::toQColor(board->backColor());
        if (area.left() >= 2) {
            EXPECT_EQ(shot.pixelColor(area.left() / 2, shot.height() / 2), back);
        }
        if (area.top() - page.top() >= 2) {
            EXPECT_EQ(shot.pixelColor(shot.width() / 2, (area.top() - page.top()) / 2), back);
        }
    }
}

// The whole black surface above the tool panel takes chalk: a press at the screen's left and right
// edges leaves a dot there, and the grey panel spans the board from edge to edge below 65 % of it.
TEST_P(DesignAreaTest, TheChalkBoardTakesChalkFromEdgeToEdgeAboveAPanelAcrossIt) {
    room().form1().colorshapes.click();
    room().form2().Label4.click();
    Form3& chalk = room().form3();
    const QWidget* below = chalk.centralWidget();
    const QRect page(below->mapTo(chalk.window(), QPoint(0, 0)), below->size());
    EXPECT_EQ(placed(chalk), page) << "the board's surface is all of it below the menu bar";
    const QRect panel = chalk.Frame1.widget()->geometry();
    EXPECT_EQ(panel.left(), 0);
    EXPECT_EQ(panel.width(), page.width());
    EXPECT_NEAR(panel.bottom(), page.height() - 1, 1); // twips round to a pixel either way
    EXPECT_NEAR(chalk.Frame1.top(), 0.65 * chalk.height(), 2);

    const int y = panel.top() / 2;
    for (const int x : {3, page.width() / 2, page.width() - 4}) {
        const QPoint inWindow = page.topLeft() + QPoint(x, y);
        input::press(chalk.window(), inWindow);
        input::release(chalk.window(), inWindow);
        const QImage drawn = chalk.canvas.shown();
        ASSERT_EQ(drawn.size(), page.size());
        EXPECT_EQ(platform::fromQColor(drawn.pixelColor(x, y)), platform::colors::white) << "no chalk at x " << x;
    }
    const QImage seen = chalk.window()->grab().toImage();
    for (const int x : {1, page.width() - 2}) {
        const QColor panelAt = seen.pixelColor(page.left() + x, page.top() + panel.center().y());
        EXPECT_NEAR(panelAt.red(), 128, 8) << "no tool panel at x " << x; // its edge is drawn a shade darker
        EXPECT_EQ(panelAt.red(), panelAt.blue());
    }
}

// The margins are the board's too: a click there is a click on the board.
TEST_P(DesignAreaTest, AClickOnAMarginIsAClickOnTheBoard) {
    room().form1().colorshapes.click();
    Form2& board = room().form2();
    const QRect area = placed(board);
    const QPoint margin =
        area.left() >= 4 ? QPoint(area.left() / 2, area.center().y()) : QPoint(area.center().x(), area.bottom() + 2);
    if (!board.window()->rect().contains(margin) || area.contains(margin))
        GTEST_SKIP() << "no margin on this screen shape";
    const int before = room().form1().MMControl42.playsStarted();
    input::press(board.window(), margin);
    input::release(board.window(), margin);
    EXPECT_EQ(room().form1().MMControl42.playsStarted(), before + 1);
}

INSTANTIATE_TEST_SUITE_P(ScreenShapes, DesignAreaTest,
                         ::testing::Values(QSize(800, 600), QSize(1366, 768), QSize(1680, 1050), QSize(1920, 1080),
                                           QSize(2560, 1080), QSize(2560, 1440), QSize(3840, 2160), QSize(1080, 1920)),
                         [](const auto& shape) {
                             return std::to_string(shape.param.width()) + "x" + std::to_string(shape.param.height());
                         });

} // namespace
