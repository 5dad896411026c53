// SPDX-License-Identifier: GPL-3.0-or-later
// The toolkit behaviours the boards lean on: handlers that run when code sets a value, disabled
// labels that ignore clicks, key preview, colours in both notations, pictures and pointers from
// files, and files found without regard to case.
#include "Input.h"

#include "platform/CheckBox.h"
#include "platform/Colors.h"
#include "platform/Files.h"
#include "platform/Form.h"
#include "platform/Label.h"
#include "platform/Menu.h"
#include "platform/OptionButton.h"
#include "platform/Pictures.h"
#include "platform/TextBox.h"
#include "platform/VScrollBar.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// A colour text and the colour it should read as; nullopt means the text is refused.
struct HexCase {
    const char* text;
    std::optional<OleColor> color;
};

class HexColorTest : public ::testing::TestWithParam<HexCase> {};

TEST_P(HexColorTest, ReadsColourText) {
    EXPECT_EQ(fromHexText(GetParam().text), GetParam().color);
}

// In &H text the low byte is red and the high byte is blue, so &H0000FF is pure red. A lower-case
// h and a trailing & are accepted, and plain decimal 255 is also red. Empty digits, non-hex
// digits, colour names and negative numbers are refused.
INSTANTIATE_TEST_SUITE_P(Texts, HexColorTest,
                         ::testing::Values(HexCase{"&H0000FF", rgb(255, 0, 0)}, HexCase{"&HFF0000", rgb(0, 0, 255)},
                                           HexCase{"&h8080FF&", rgb(255, 128, 128)}, HexCase{"&H000000", rgb(0, 0, 0)},
                                           HexCase{"255", rgb(255, 0, 0)}, HexCase{"&H", std::nullopt},
                                           HexCase{"&HXYZ", std::nullopt}, HexCase{"red", std::nullopt},
                                           HexCase{"-1", std::nullopt}));

// toHexText writes the same &H order with six digits, so reading back its output gives the same
// colour.
TEST(Colors, TextRoundTrip) {
    EXPECT_EQ(toHexText(rgb(255, 0, 0)), "&H0000FF");
    EXPECT_EQ(fromHexText(toHexText(rgb(12, 34, 56))), rgb(12, 34, 56));
    EXPECT_EQ(toQColor(rgb(255, 128, 0)), QColor(255, 128, 0));
}

class ControlsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Existing comment covers it; geometry is 800 by 600 so points such as 3000, 3000 fall on
        // the bare board.
        board.setGeometry(0, 0, 800, 600); // boards are fitted to the screen and shown before a child clicks
        board.show();
    }
    Form board{"test board"};
};

// Setting the text from code runs Change. The handler's own setText runs Change again inside the
// first call, so the handler sees "b" and then "" and the box ends empty.
TEST_F(ControlsTest, TextChangeRunsForCodeAndForItsOwnHandler) {
    TextBox box(&board, {0, 0, 500, 300});
    QStringList seen;
    box.Change.connect([&] {
        seen << box.text();
        if (!box.text().isEmpty())
            box.setText({}); // the handler empties the box, which runs it once more
    });
    box.setText("b");
    EXPECT_EQ(seen, QStringList({"b", ""}));
    EXPECT_TRUE(box.text().isEmpty());
}

// A multi-line box with a limit of 5 keeps only the first five typed characters. A limit of 0
// removes the limit, so the later typing goes through.
TEST_F(ControlsTest, ManyLineBoxRefusesCharactersPastItsLimit) {
    TextBox box(&board, {0, 0, 3000, 3000}, TextBox::Lines::multi);
    box.setMaxLength(5);
    input::type(box, "abcdefg");
    EXPECT_EQ(box.text(), "abcde");
    box.setMaxLength(0);
    input::type(box, "fg");
    EXPECT_EQ(box.text(), "abcdefg");
}

// The mouse goes where the label is whatever its state (Control::click would not even send it to a
// label the child cannot reach, so it could not show the label ignoring it).
TEST_F(ControlsTest, DisabledOrHiddenLabelIgnoresClicks) {
    // The label covers 0..600 on both axes, so the real mouse click lands on it in every state.
    Label label(&board, {0, 0, 600, 600}, "A");
    int clicks = 0;
    label.Click.connect([&] { ++clicks; });
    input::click(label.widget());
    ASSERT_EQ(clicks, 1) << "a click on an enabled label";
    label.setEnabled(false);
    input::click(label.widget());
    EXPECT_EQ(clicks, 1) << "a disabled label answered";
    label.setEnabled(true);
    label.setVisible(false);
    input::click(label.widget());
    EXPECT_EQ(clicks, 1) << "a hidden label answered";
}

// label.click() runs only the label's handler. The board click at 3000, 3000 lies outside the
// label and runs only the board's handler.
TEST_F(ControlsTest, ClickOnAControlIsNotAlsoAClickOnTheBoard) {
    Label label(&board, {0, 0, 600, 600}, "A");
    int labelClicks = 0, boardClicks = 0;
    label.Click.connect([&] { ++labelClicks; });
    board.Click.connect([&] { ++boardClicks; });
    label.click();
    input::clickAt(board, 3000, 3000);
    EXPECT_EQ(labelClicks, 1);
    EXPECT_EQ(boardClicks, 1);
}

// A double click reports one Click followed by one DblClick, not two Clicks.
TEST_F(ControlsTest, DoubleClickIsOneClickAndOneDoubleClick) {
    Label label(&board, {0, 0, 600, 600}, "Good Bye");
    int clicks = 0, doubles = 0;
    label.Click.connect([&] { ++clicks; });
    label.DblClick.connect([&] { ++doubles; });
    label.dblClick();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(doubles, 1);
}

// Values set from code run the same handlers a child's action would: Click for the check box and
// the option, Change for the scroll bar.
TEST_F(ControlsTest, ValuesSetByCodeRunTheirHandlers) {
    CheckBox check(&board, {0, 0, 1000, 300}, "Play 1 Time");
    OptionButton one(&board, {0, 400, 1000, 300}, "1");
    OptionButton two(&board, {0, 800, 1000, 300}, "2");
    VScrollBar bar(&board, {2000, 0, 255, 2000}, 0, 255);
    int checkClicks = 0, optionClicks = 0, barChanges = 0;
    check.Click.connect([&] { ++checkClicks; });
    two.Click.connect([&] { ++optionClicks; });
    bar.Change.connect([&] { ++barChanges; });
    check.setValue(1);
    two.setValue(true);
    bar.setValue(190);
    EXPECT_EQ(checkClicks, 1);
    EXPECT_EQ(optionClicks, 1);
    EXPECT_EQ(barChanges, 1);
    one.setValue(true);
    EXPECT_FALSE(two.value()) << "options on one board exclude each other";
    // Dragging the thumb moves the value to 10 but raises Change only once, on release, bringing
    // the count from 1 to 2.
    bar.dragThumbTo(10);
    EXPECT_EQ(bar.value(), 10);
    EXPECT_EQ(barChanges, 2) << "a dragged thumb changes the value once, when let go";
}

// With key preview on, the board's KeyDown runs before the box's; 66 is the code the letter b
// arrives with.
TEST_F(ControlsTest, KeyPreviewSeesKeysBeforeTheFocusedBox) {
    TextBox box(&board, {0, 0, 500, 300});
    QStringList order;
    board.setKeyPreview(true);
    board.KeyDown.connect([&](int& code, int) { order << QString("board %1").arg(code); });
    box.KeyDown.connect([&](int& code, int) { order << QString("box %1").arg(code); });
    input::type(box, "b");
    EXPECT_EQ(order, QStringList({"board 66", "box 66"}));
    // Handlers run in the order they were connected, so the logging handler still runs and then
    // this one zeroes the code. The box never receives c and keeps "b".
    board.KeyDown.connect([](int& code, int) { code = 0; });
    input::type(box, "c");
    EXPECT_EQ(box.text(), "b") << "a key the board swallows never reaches the box";
}

// A board's key handlers see a key before the parent's keyboard does: a Tab the board takes for
// itself walks no focus, one it lets pass does.
TEST_F(ControlsTest, ATabTheBoardTakesWalksNoFocus) {
    TextBox first(&board, {0, 0, 500, 300});
    TextBox second(&board, {0, 400, 500, 300});
    // The first box has focus, so any focus move made by the Tab can be seen.
    first.widget()->setFocus();
    ASSERT_EQ(board.focusedWidget(), first.widget());
    board.setKeyPreview(true);
    bool take = true;
    board.KeyDown.connect([&](int& code, int) {
        if (code == 9 && take) // the Tab key's code
            code = 0;
    });
    // The board's handler zeroes this Tab, so focus stays on the first box.
    input::pressKey(board, Qt::Key_Tab);
    EXPECT_EQ(board.focusedWidget(), first.widget());
    take = false;
    // This Tab is let through, so focus walks on to the second box.
    input::pressKey(board, Qt::Key_Tab);
    EXPECT_EQ(board.focusedWidget(), second.widget());
}

// With auto size on, the label's width follows its caption: "A" is narrower than "Good Bye". The
// left edge stays at 100 while the width changes.
TEST_F(ControlsTest, LabelGrowsWithItsText) {
    Label label(&board, {100, 100, 200, 200}, {}, std::nullopt, {"Arial", 36});
    label.setAutoSize(true);
    label.setCaption("Good Bye");
    const int wide = label.width();
    label.setCaption("A");
    EXPECT_GT(wide, label.width());
    EXPECT_EQ(label.left(), 100);
}

// open() raises Opened once, and the item's first click counts. Once its top menu is disabled, a
// further click on the item is not counted and the menu does not open again.
TEST_F(ControlsTest, DisabledMenuItemsDoNothing) {
    Menu top(&board, "Help");
    Menu item(&top, "About");
    int chosen = 0, opened = 0;
    item.Click.connect([&] { ++chosen; });
    top.Opened.connect([&] { ++opened; });
    top.open();
    item.click();
    top.setEnabled(false);
    item.click();
    EXPECT_EQ(chosen, 1);
    EXPECT_EQ(opened, 1);
}

class FilesTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // Joins a name onto the temporary folder, which is removed along with the fixture.
    QString path(const QString& name) const { return QDir(dir.path()).filePath(name); }
};

// An existing file is found under any case and returned with its name as stored. A file that does
// not exist yet keeps the name it was asked for, joined to the folder.
TEST_F(FilesTest, NamesMatchWithoutRegardToCase) {
    QFile f(path("tedbye.ico"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_EQ(filePath(dir.path(), "TEDBYE.ICO"), path("tedbye.ico"));
    EXPECT_EQ(filePath(dir.path(), "write.txt"), path("write.txt")) << "a new file keeps the program's name";
}

// Writing to a path that is a folder fails and leaves the earlier write.txt as it was. Reading a
// missing file gives nothing.
TEST_F(FilesTest, FailedReplaceLeavesTheOldFileWhole) {
    ASSERT_TRUE(writeFileAtomically(path("write.txt"), "first letter"));
    ASSERT_TRUE(QDir(dir.path()).mkdir("write.txt.d"));
    EXPECT_FALSE(writeFileAtomically(path("write.txt.d"), "cannot replace a folder"));
    EXPECT_EQ(readWholeFile(path("write.txt")), QByteArray("first letter"));
    EXPECT_FALSE(readWholeFile(path("missing.txt")));
}

// The cursor is built by saving a real icon and patching its header, so the picture data stays
// valid. Offset 2 is the file type, and offsets 10 and 12 are the first entry's 16-bit
// little-endian fields, which hold the hot spot in a cursor file.
TEST_F(FilesTest, PointerFileKeepsItsHotSpotAndBadPicturesAreRefused) {
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(path("plain.ico"), "ICO"));
    QFile ico(path("plain.ico"));
    ASSERT_TRUE(ico.open(QIODevice::ReadOnly));
    QByteArray cur = ico.readAll();
    cur[2] = 2;               // a cursor file
    cur[10] = 7, cur[11] = 0; // hot spot x
    cur[12] = 9, cur[13] = 0; // hot spot y
    QFile out(path("pointer.cur"));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(cur);
    out.close();
    const std::optional<QCursor> cursor = loadCursor(path("pointer.cur"));
    ASSERT_TRUE(cursor);
    EXPECT_EQ(cursor->hotSpot(), QPoint(7, 9));
    QFile junk(path("junk.bmp"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a picture");
    junk.close();
    // Bytes that are not a picture are refused, even with a .bmp name, and so is a cursor file
    // that does not exist.
    EXPECT_FALSE(loadPicture(path("junk.bmp")));
    EXPECT_FALSE(loadCursor(path("missing.cur")));
}

} // namespace
