// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClassroomFixture.h"
#include "Input.h"

#include "abc/Form1.h"
#include "creative/Form2.h"
#include "creative/Form3.h"
#include "platform/Pictures.h"
#include "platform/Screen.h"

#include "creative/Color.h"

#include <QApplication>
#include <QFile>
#include <QImageReader>
#include <QMouseEvent>
#include <QWindow>
#include <csignal>
#include <sys/resource.h>

using platform::OleColor;
using platform::rgb;
using platform::Screen;

namespace {

using platform::colors::black;
using platform::colors::green;
using platform::colors::red;
using platform::colors::white;

// Each test first opens the chalk board the way a child would, through the colour-shapes choice on
// the first form and then Label4 on the second, so board() returns the third form once it is
// showing.
class ChalkBoardTest : public ClassroomFixture {
protected:
    void SetUp() override {
        ClassroomFixture::SetUp();
        room().form1().colorshapes.click();
        room().form2().Label4.click();
    }
    Form3& board() { return room().form3(); }

    // The child's hand, in screen pixels of the board.
    void press(QPoint p) { input::mouseDownAt(board(), Screen::toTwips(p.x()), Screen::toTwips(p.y())); }
    // Points are given in screen pixels and converted to twips before they reach the board. The
    // default of 1 stands for a drag with the button held, and the test further down passes 0 for
    // a move with nothing pressed.
    void moveTo(QPoint p, int buttons = 1) {
        input::mouseMoveAt(board(), Screen::toTwips(p.x()), Screen::toTwips(p.y()), buttons);
    }
    void release(QPoint p) { input::mouseUpAt(board(), Screen::toTwips(p.x()), Screen::toTwips(p.y())); }
    void clickAt(QPoint p) {
        press(p);
        release(p);
    }
    // The press happens at the first point, the first move repeats that point, and the release
    // happens at the last point; the list must not be empty.
    void stroke(std::initializer_list<QPoint> points) {
        press(*points.begin());
        for (QPoint p : points)
            moveTo(p);
        release(*(points.end() - 1));
    }

    // A real mouse: the event goes to the board's window, and Qt finds the widget under the pointer
    // (or the widget that holds the pressed button) as it does for the hardware mouse.
    void windowMouse(QEvent::Type type, QPoint clientPixel, Qt::MouseButtons buttons) {
        // The window handle exists only once the native window has been created, so a null handle
        // stops the test here rather than crashing it.
        QWindow* window = board().window()->windowHandle();
        ASSERT_NE(window, nullptr);
        // The event goes to the top-level window, so client-area pixels are mapped into window
        // coordinates first.
        const QPoint p = board().client()->mapTo(board().window(), clientPixel);
        // A move reports NoButton as the button that caused it, while the held buttons come from
        // the buttons argument; this is why a release passes NoButton.
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, p, window->mapToGlobal(p), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(window, &event);
    }

    // What the child sees: the board's client area with everything on it.
    QImage seen() { return board().client()->grab().toImage(); }
    static OleColor at(const QImage& image, QPoint p) { return platform::fromQColor(image.pixelColor(p)); }
    // Every pixel of the area is scanned, ends included, and each match is united into the result,
    // which stays a null rect when nothing matches. For example, a 4-pixel dot gives a 4x4 bounds.
    static QRect boundsOf(const QImage& image, OleColor colour, QRect area) {
        QRect bounds;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (at(image, {x, y}) == colour)
                    bounds |= QRect(x, y, 1, 1);
        return bounds;
    }
    // The cursor being shown is compared pixel for pixel with both teddy cursor files; an empty
    // string means it matches neither.
    QString pointerFile() {
        const QImage shown = board().pointerCursor().pixmap().toImage();
        for (const char* file : {"teddy.cur", "teddy2.cur"})
            if (shown == platform::loadCursor(startFile(file))->pixmap().toImage())
                return file;
        return {};
    }
};

// One dot case: member pointers to the chalk box and to the width label to click, plus the colour
// expected at the spot and the dot's diameter in pixels.
struct DotCase {
    const char* name;
    platform::TextBox Form3::*chalk;
    platform::Label Form3::*width;
    OleColor colour;
    int pixels;
};

// Lets gtest print a case by its name.
void PrintTo(const DotCase& c, std::ostream* os) {
    *os << c.name;
}

class ADot : public ChalkBoardTest, public testing::WithParamInterface<DotCase> {};

TEST_P(ADot, AClickLeavesOneDotOfThePensWidthAndColour) {
    const DotCase& c = GetParam();
    (board().*c.width).click();
    (board().*c.chalk).click();
    const QPoint spot(120, 100);
    clickAt(spot);
    const QImage image = seen();
    EXPECT_EQ(at(image, spot), c.colour);
    // QRect(spot, QSize()) is empty, with left 120 and right 119, so adjusting it gives x from 90
    // to 149 and y from 70 to 129. That 60x60 square holds even the 15-pixel dot.
    const QRect dot = boundsOf(image, c.colour, QRect(spot, QSize()).adjusted(-30, -30, 30, 30));
    // One pixel of tolerance allows for how the round dot is rasterised.
    EXPECT_NEAR(dot.width(), c.pixels, 1);
    EXPECT_NEAR(dot.height(), c.pixels, 1);
    // After the release the board must no longer be in its drawing state.
    EXPECT_EQ(board().PaintNow, 0);
}

// The last argument names each instantiation after its case, for example
// ADot/AClickLeavesOneDotOfThePensWidthAndColour/SmallRed.
INSTANTIATE_TEST_SUITE_P(WidthsAndColours, ADot,
                         testing::Values(DotCase{"SmallRed", &Form3::Red, &Form3::small, red, 4},
                                         DotCase{"MediumWhite", &Form3::White, &Form3::Meduim, white, 8},
                                         DotCase{"LargeGreen", &Form3::Green, &Form3::Large, green, 15},
                                         // The brown chalk is darker than its box.
                                         DotCase{"LargeBrown", &Form3::brown, &Form3::Large, rgb(80, 40, 0), 15},
                                         DotCase{"SmallPurple", &Form3::Purple, &Form3::small, rgb(255, 0, 255), 4}),
                         [](const testing::TestParamInfo<DotCase>& param) { return std::string(param.param.name); });

// A chalk box sets the chalk colour, plays the board's own sound and sends the focus to Clear. A
// width sets the brush, marks the chosen label white and the others cyan, and plays the second
// form's sound instead.
TEST_F(ChalkBoardTest, ChalkAndWidthChoicesSoundAndMarkTheCurrentWidth) {
    board().Yellow.click();
    EXPECT_EQ(board().colorc, rgb(255, 255, 0));
    EXPECT_EQ(board().MMControl2.playsStarted(), 1);
    EXPECT_TRUE(board().Clear.hasFocus());
    board().small.click();
    EXPECT_EQ(board().brush, 4);
    EXPECT_EQ(board().small.backColor(), white);
    EXPECT_EQ(board().Meduim.backColor(), rgb(0, 255, 255));
    EXPECT_EQ(board().Large.backColor(), rgb(0, 255, 255));
    EXPECT_EQ(room().form2().MMControl1.playsStarted(), 1);
}

// Click "Black", Tab twice, type: the keys still move along the board as before, but no colour box
// ever shows anything other than its colour's name.
TEST_F(ChalkBoardTest, TypingNeverRenamesAColourBox) {
    // These are the nine colour boxes in board order; their captions are recorded before any key
    // is typed.
    const std::initializer_list<platform::TextBox*> boxes = {&board().White,  &board().black, &board().Red,
                                                             &board().Blue,   &board().Green, &board().Yellow,
                                                             &board().Purple, &board().brown, &board().CustomColor};
    QStringList captions;
    for (const platform::TextBox* box : boxes)
        captions << box->text();
    ASSERT_EQ(captions.first(), "White");

    input::click(board().black.widget());
    EXPECT_EQ(board().colorc, black);
    ASSERT_TRUE(board().Clear.hasFocus());
    input::key(board().window(), Qt::Key_Tab);
    // From Clear, two Tabs reach White, the first colour box.
    input::key(board().window(), Qt::Key_Tab);
    EXPECT_TRUE(board().White.hasFocus()) << "the keys move along the board as before";
    // Backspace, Delete and Tab are included because they could erase a caption or move on to the
    // next box; every key goes to the window, wherever the focus is.
    for (const auto& [key, text] : {std::pair{Qt::Key_X, "x"},
                                    {Qt::Key_Y, "y"},
                                    {Qt::Key_Backspace, ""},
                                    {Qt::Key_Delete, ""},
                                    {Qt::Key_Tab, ""},
                                    {Qt::Key_5, "5"}})
        input::key(board().window(), key, text);
    // The custom colour box is hidden until saving is switched on, so it can take the focus only
    // after this click.
    board().SaveOnMenu.click(); // brings the "Make Color" box
    board().CustomColor.setFocus();
    input::key(board().window(), Qt::Key_Z, "z");
    QStringList after;
    for (const platform::TextBox* box : boxes)
        after << box->text();
    EXPECT_EQ(after, captions);
    input::click(board().Red.widget());
    // Clicking a box after all the typing must still set the chalk colour.
    EXPECT_EQ(board().colorc, red) << "the boxes still choose the chalk";
}

TEST_F(ChalkBoardTest, ADragLeavesAContinuousStrokeAlsoAcrossTheToolPanel) {
    board().Large.click();
    // The panel's top comes from its geometry inside the board's client area, the same coordinates
    // the strokes use.
    const int panelTop = board().Frame1.widget()->geometry().top();
    const QPoint a(40, 60), b(300, 60), underPanel(300, panelTop + 40), c(500, 100);
    // The stroke runs along y 60 from 40 to 300, goes down at x 300 to 40 pixels below the panel's
    // top, and then comes back out to (500, 100).
    stroke({a, {100, 60}, {200, 60}, b, underPanel, c});
    moveTo({600, 60}, 0); // no button: nothing more is drawn
    const QImage image = seen();
    for (int x = a.x(); x <= b.x(); ++x)
        ASSERT_EQ(at(image, {x, 60}), white) << "gap at x " << x;
    // Only the part above the panel can be seen; below panelTop the panel covers the client area
    // in the grab.
    for (int y = 60; y < panelTop; ++y)
        ASSERT_EQ(at(image, {300, y}), white) << "gap at y " << y;
    // The segment back out from under the panel reaches the drawing area.
    EXPECT_EQ(at(image, c), white);
    // (600, 60) was reached with no button held and (40, 200) lies off the path, so both must
    // still show the black board.
    EXPECT_EQ(at(image, {600, 60}), black);
    EXPECT_EQ(at(image, {40, 200}), black);
}

TEST_F(ChalkBoardTest, ARealDragKeepsDrawingOverThePanelAndOutsideTheWindow) {
    board().Large.click();
    const int panelTop = board().Frame1.widget()->geometry().top();
    // Unlike the helpers above, these events go through the window, so Qt chooses the target
    // widget, including the panel and positions outside the window.
    windowMouse(QEvent::MouseButtonPress, {40, 60}, Qt::LeftButton);
    windowMouse(QEvent::MouseMove, {200, panelTop + 60}, Qt::LeftButton); // over the tool panel
    windowMouse(QEvent::MouseMove, {-50, 100}, Qt::LeftButton);           // outside the window
    windowMouse(QEvent::MouseMove, {300, 120}, Qt::LeftButton);           // back on the board
    windowMouse(QEvent::MouseButtonRelease, {300, 120}, Qt::NoButton);
    windowMouse(QEvent::MouseMove, {500, 150}, Qt::NoButton);
    const QImage image = seen();
    EXPECT_EQ(board().PaintNow, 0);
    EXPECT_EQ(at(image, {40, 60}), white);
    // A large brush at the board's left edge must have left chalk where the segment from outside
    // the window crosses onto the board.
    EXPECT_EQ(at(image, {2, 99}), white);    // the part of the segment from outside that lies on the board
    EXPECT_EQ(at(image, {150, 110}), white); // the segment that came back in
    // (400, 135) lies halfway from the release point (300, 120) to the buttonless move (500, 150),
    // so it stays black only if nothing was drawn after the release.
    EXPECT_EQ(at(image, {400, 135}), black);
}

TEST_F(ChalkBoardTest, TheMakeColorBoxOpensTheMixerWhenThePointerPressesOnIt) {
    board().SaveOnMenu.click();
    const QWidget* box = board().CustomColor.widget();
    // The box centre is mapped into client coordinates because windowMouse takes client pixels.
    const QPoint centre = box->mapTo(board().client(), box->rect().center());
    windowMouse(QEvent::MouseButtonPress, centre, Qt::LeftButton);
    windowMouse(QEvent::MouseButtonRelease, centre, Qt::NoButton);
    EXPECT_TRUE(room().color().isVisible());
}

// Whatever the child did just before, the next press starts a stroke and the drag draws it: the
// mouse as the hardware delivers it, with its timestamps, so two quick presses are a double-click.
struct BeforeTheStroke {
    const char* name;
    // Runs just before the stroke, getting the board and the point where the stroke will start.
    void (*act)(Form3&, QPoint strokeStart);
};

void PrintTo(const BeforeTheStroke& c, std::ostream* os) {
    *os << c.name;
}

class StrokeAfter : public ChalkBoardTest, public testing::WithParamInterface<BeforeTheStroke> {};

TEST_P(StrokeAfter, IsDrawnWholeAndEndsOnRelease) {
    board().Large.click();
    board().Yellow.click();
    // The act uses the same start point as the stroke's press, which is what makes the same-spot
    // case a second press at one place.
    GetParam().act(board(), {60, 80});
    QWidget* surface = board().client();
    input::press(surface, {60, 80}, 250);
    // Twelve moves in 20-pixel steps, from x 80 to x 300, all with the left button held.
    for (int x = 80; x <= 300; x += 20)
        input::move(surface, {x, 80}, Qt::LeftButton);
    input::release(surface, {300, 80});
    input::move(surface, {300, 200}, Qt::NoButton);
    const QImage image = seen();
    const OleColor yellow = rgb(255, 255, 0);
    // Every pixel along y 80 from the press to the release must be yellow, so any skipped segment
    // shows up.
    for (int x = 60; x <= 300; ++x)
        ASSERT_EQ(at(image, {x, 80}), yellow) << "gap at x " << x;
    EXPECT_EQ(board().PaintNow, 0);
    // (300, 160) lies on the buttonless move from (300, 80) to (300, 200), which is why it would
    // be yellow if the line had kept following the pointer.
    EXPECT_NE(at(image, {300, 160}), yellow) << "the line followed the pointer after the release";
}

INSTANTIATE_TEST_SUITE_P(
    WhatCameJustBefore, StrokeAfter,
    testing::Values(BeforeTheStroke{"AClickOnAColourBox", [](Form3& b, QPoint) { input::click(b.Yellow.widget()); }},
                    BeforeTheStroke{"AClickOnAWidth", [](Form3& b, QPoint) { input::click(b.small.widget()); }},
                    BeforeTheStroke{"AClickOnTheBoard",
                                    [](Form3& b, QPoint start) {
                                        // A single click on the board, away from any box, happens
                                        // before the stroke.
                                        input::press(b.client(), start);
                                        input::release(b.client(), start);
                                    }},
                    // The stroke's own press is then the second press of a double-click.
                    BeforeTheStroke{"AClickOnTheSameSpot",
                                    [](Form3& b, QPoint start) {
                                        input::press(b.client(), start);
                                        input::release(b.client(), start);
                                        input::move(b.client(), start, Qt::NoButton, 5);
                                    }}),
    [](const testing::TestParamInfo<BeforeTheStroke>& param) { return std::string(param.param.name); });

TEST_F(ChalkBoardTest, AStrokeWhoseReleaseWasLostEndsAtTheNextMoveWithoutAButton) {
    board().Large.click();
    QWidget* surface = board().client();
    input::press(surface, {60, 80});
    input::move(surface, {200, 80}, Qt::LeftButton);
    // The release happened where the board never heard of it; the pointer moves on with no button.
    input::move(surface, {200, 300}, Qt::NoButton);
    // The second buttonless move must not draw: (300, 300) is midway along it. Whether anything
    // was drawn down to (200, 300) is not checked.
    input::move(surface, {400, 300}, Qt::NoButton);
    const QImage image = seen();
    EXPECT_EQ(at(image, {150, 80}), white);
    EXPECT_EQ(at(image, {300, 300}), black) << "a line followed the pointer with no button held";
    EXPECT_EQ(board().PaintNow, 0);
}

TEST_F(ChalkBoardTest, BlackChalkOnTheBlackBoardShowsNothing) {
    board().black.click();
    board().Large.click();
    stroke({{50, 50}, {250, 150}});
    const QImage image = seen();
    // The black chalk did reach the board, but not one pixel of the area shows anything other than
    // black.
    EXPECT_FALSE(boundsOf(image, black, {0, 0, 400, 250}).isNull());
    EXPECT_TRUE(boundsOf(image, white, {0, 0, 400, 250}).isNull());
    // (150, 100) is the midpoint of the stroke, and the canvas holds black there too.
    EXPECT_EQ(at(board().canvas.shown(), {150, 100}), black);
}

// One background case: the menu item to click, the board colour it should set, and the chalk
// colour and pointer file expected after it.
struct BackgroundCase {
    const char* name;
    platform::Menu Form3::*item;
    OleColor back;
    OleColor chalk;
    const char* pointer;
};

void PrintTo(const BackgroundCase& c, std::ostream* os) {
    *os << c.name;
}

class BackgroundChoice : public ChalkBoardTest, public testing::WithParamInterface<BackgroundCase> {};

TEST_P(BackgroundChoice, ErasesTheDrawingAndSwitchesChalkAndPointer) {
    const BackgroundCase& c = GetParam();
    board().Red.click();
    board().Large.click();
    stroke({{50, 80}, {250, 80}});
    // The red stroke must be showing before the menu is used, so its disappearance below means
    // something.
    ASSERT_EQ(at(seen(), {150, 80}), red);
    (board().*c.item).click();
    EXPECT_EQ(board().colorbg, c.back);
    EXPECT_EQ(board().backColor(), c.back);
    EXPECT_EQ(board().colorc, c.chalk);
    EXPECT_EQ(pointerFile(), c.pointer);
    // Not one red pixel may remain anywhere in the 400x250 area.
    EXPECT_TRUE(boundsOf(seen(), red, {0, 0, 400, 250}).isNull());
    EXPECT_EQ(at(seen(), {150, 80}), c.back);
    // The new chalk shows on the new board.
    clickAt({150, 80});
    // A click drawn at the same spot shows the chalk colour that was switched to automatically.
    EXPECT_EQ(at(seen(), {150, 80}), c.chalk);
}

INSTANTIATE_TEST_SUITE_P(
    Backgrounds, BackgroundChoice,
    testing::Values(BackgroundCase{"Black", &Form3::menbgblack, black, white, "teddy2.cur"},
                    BackgroundCase{"White", &Form3::menbgwhite, white, black, "teddy.cur"},
                    BackgroundCase{"LightBlue", &Form3::MenubgLtBlue, rgb(90, 192, 255), black, "teddy.cur"}),
    [](const testing::TestParamInfo<BackgroundCase>& param) { return std::string(param.param.name); });

TEST_F(ChalkBoardTest, PointerMenuOffersTheTeddyThatShowsOnTheBackground) {
    struct Step {
        platform::Menu Form3::*background;
        // Whether the light and the dark teddy items are enabled after that background is chosen.
        bool lightEnabled, darkEnabled;
    };
    // Light blue leaves both items as the white board left them.
    const Step steps[] = {{&Form3::menbgblack, true, false},
                          {&Form3::menbgwhite, false, true},
                          {&Form3::MenubgLtBlue, false, true},
                          {&Form3::menbgblack, true, false},
                          {&Form3::MenubgLtBlue, true, false}};
    // The order matters: each step checks the menu after the previous background, since light blue
    // keeps whatever state it finds.
    for (const Step& s : steps) {
        (board().*s.background).click();
        board().Curselect.open();
        EXPECT_EQ(board().tedwhite.enabled(), s.lightEnabled);
        EXPECT_EQ(board().tedblack.enabled(), s.darkEnabled);
    }
    board().tedblack.click();
    // Choosing the dark teddy sets the pointer to 99 and shows teddy.cur; choosing the plain
    // pointer sets it back to 0.
    EXPECT_EQ(board().mousePointer(), 99);
    EXPECT_EQ(pointerFile(), "teddy.cur");
    board().curpoint.click();
    EXPECT_EQ(board().mousePointer(), 0);
}

class ChalkBoardSavingTest : public ChalkBoardTest {
protected:
    // Every saving test starts with saving on, red chalk and the large width.
    void SetUp() override {
        ChalkBoardTest::SetUp();
        board().SaveOnMenu.click();
        board().Red.click();
        board().Large.click();
    }
    // Counts plays of the second form's sound, the one that saving and loading use.
    int dings() { return room().form2().MMControl1.playsStarted(); }
    // Every file in the start directory whose name begins with cboard, so a leftover temporary
    // file would also show up.
    QStringList savedFiles() { return QDir(startDir()).entryList({"cboard*"}, QDir::Files); }
};

TEST_F(ChalkBoardSavingTest, SavedDrawingReturnsAsTheBackgroundUnderNewStrokes) {
    EXPECT_TRUE(board().CommandSavepic.visible());
    EXPECT_TRUE(board().CommandLoadpic.visible());
    EXPECT_TRUE(board().CustomColor.visible());
    stroke({{50, 80}, {250, 80}});
    const int before = dings();
    board().CommandSavepic.click();
    EXPECT_EQ(dings(), before + 1);
    const QImage saved(startFile("cboard.bmp"), "BMP");
    ASSERT_FALSE(saved.isNull());
    // The saved bitmap covers the whole client area, pixel for pixel.
    EXPECT_EQ(saved.size(), board().client()->size());
    EXPECT_EQ(at(saved, {150, 80}), red);

    board().Clear.click();
    EXPECT_EQ(at(seen(), {150, 80}), black);
    board().CommandLoadpic.click();
    // "before" was taken ahead of the save, so three plays are counted across the save, Clear and
    // Get.
    EXPECT_EQ(dings(), before + 3);
    EXPECT_EQ(at(seen(), {150, 80}), red);
    board().Green.click();
    stroke({{150, 40}, {150, 120}});
    const QImage image = seen();
    EXPECT_EQ(at(image, {150, 80}), green);
    // The earlier red stroke at (60, 80) stays under the new green one, so the loaded picture acts
    // as the background.
    EXPECT_EQ(at(image, {60, 80}), red);
    EXPECT_EQ(at(image, {150, 200}), black);
}

TEST_F(ChalkBoardSavingTest, GetWithoutAPictureFileClearsTheBoardSilently) {
    struct Case {
        const char* name;
        QByteArray content; // empty: no file at all
    };
    for (const Case& c : {Case{"never saved", {}}, Case{"not a picture", "BM this is no bitmap"}}) {
        SCOPED_TRACE(c.name);
        QFile::remove(startFile("cboard.bmp"));
        // An empty content means the file stays deleted; otherwise a file that starts like a
        // bitmap, but is not one, is written.
        if (!c.content.isEmpty()) {
            QFile file(startFile("cboard.bmp"));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.content);
        }
        stroke({{50, 80}, {250, 80}});
        const int before = dings();
        board().CommandLoadpic.click();
        // Get with nothing it can load clears the red stroke, keeps no picture and plays nothing.
        EXPECT_TRUE(boundsOf(seen(), red, {0, 0, 400, 250}).isNull());
        EXPECT_FALSE(board().canvas.hasPicture());
        EXPECT_EQ(dings(), before);
    }
}

TEST_F(ChalkBoardSavingTest, AFailedSaveLeavesTheEarlierPictureWholeAndNoPartialFile) {
    stroke({{50, 80}, {250, 80}});
    board().CommandSavepic.click();
    QFile first(startFile("cboard.bmp"));
    ASSERT_TRUE(first.open(QIODevice::ReadOnly));
    const QByteArray earlier = first.readAll();
    first.close();
    board().Green.click();
    stroke({{50, 150}, {250, 150}});
    const int before = dings();
    {
        // A disk that takes no more than a few bytes of a new file.
        rlimit old{};
        // The current file-size limit is saved so it can be restored right after the save.
        getrlimit(RLIMIT_FSIZE, &old);
        // With SIGXFSZ ignored, writing past the limit makes the write fail instead of ending the
        // test process.
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit tiny = old;
        // The limit drops to 512 bytes, which is smaller than a full-board bitmap.
        tiny.rlim_cur = 512;
        setrlimit(RLIMIT_FSIZE, &tiny);
        board().CommandSavepic.click();
        // The limit and the signal handler are restored before the checks, so the later file reads
        // and other tests are unaffected.
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldHandler);
    }
    EXPECT_EQ(dings(), before);
    // Only the earlier file may exist afterwards, with no partial or temporary file beside it.
    EXPECT_EQ(savedFiles(), QStringList{"cboard.bmp"});
    QFile after(startFile("cboard.bmp"));
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), earlier);
}

TEST_F(ChalkBoardTest, AllowSavingOnClearsADrawingMadeWhileSavingWasOff) {
    stroke({{50, 80}, {250, 80}});
    // By default the chalk is white on a black board.
    ASSERT_EQ(at(seen(), {150, 80}), white);
    board().SaveOnMenu.click();
    // Turning saving on erases the stroke that was drawn while saving was off.
    EXPECT_EQ(at(seen(), {150, 80}), black);
    EXPECT_TRUE(board().autoRedraw());
    board().SaveaoffMenu.click();
    EXPECT_FALSE(board().autoRedraw());
    EXPECT_FALSE(board().CommandSavepic.visible());
    EXPECT_FALSE(board().CommandLoadpic.visible());
    EXPECT_FALSE(board().CustomColor.visible());
}

TEST_F(ChalkBoardTest, OnlyKeptStrokesSurviveLeavingTheBoard) {
    struct Case {
        bool saving;
        OleColor afterReturn;
    };
    // With saving off a stroke is lost when the board is left, so the spot shows black; with
    // saving on it survives and shows white.
    for (const Case& c : {Case{false, black}, Case{true, white}}) {
        SCOPED_TRACE(c.saving ? "saving on" : "saving off");
        (c.saving ? board().SaveOnMenu : board().SaveaoffMenu).click();
        stroke({{50, 80}, {250, 80}});
        ASSERT_EQ(at(seen(), {150, 80}), white);
        // Command1 hides the board, and Label4 on the second form opens it again.
        board().Command1.click();
        EXPECT_FALSE(board().isVisible());
        room().form2().Label4.click();
        EXPECT_EQ(at(seen(), {150, 80}), c.afterReturn);
        // The board is cleared so the next case starts on an empty board.
        board().Clear.click();
    }
}

} // namespace
