// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClassroomFixture.h"

#include <QImage>

#include "Input.h"
#include "abc/Form1.h"
#include "creative/Form2.h"
#include "numbers/Form5.h"
#include "numbers/Form6.h"
#include "numbers/Form7.h"
#include "numbers/form9.h"

#include <QApplication>

namespace {

// Fixture for the multiply board. Sounds are counted as plays started on controls of other forms,
// and tests compare counts taken before and after an action, so plays from earlier tests or from
// setup do not matter.
class MultiplyBoardTest : public ClassroomFixture {
protected:
    // The board is shown and activated, and pending events are processed, before any test runs, so
    // that the focus checks in the keyboard tests see this window as the active one.
    void SetUp() override {
        ClassroomFixture::SetUp();
        board().show();
        board().activateWindow();
        processEventsFor(20);
    }
    Form7& board() { return room().form7(); }
    // Dings are counted on form2's MMControl1 and clicks on form1's MMControl42. Tests only ever
    // look at the change in these counts.
    int dings() { return room().form2().MMControl1.playsStarted(); }
    int clicks() { return room().form1().MMControl42.playsStarted(); }
    // Returns ten characters: the digit itself where that key is enabled and "." where it is not.
    // "0123456789" means every key is open; ".........." means all are locked.
    QString enabledDigits() {
        QString keys;
        for (int i = 0; i <= 9; ++i)
            keys += board().Command1[std::size_t(i)].enabled() ? QChar('0' + i) : QChar('.');
        return keys;
    }
    // The column as the child sees it, lowest first: the caption of each shown label, "~" for hidden ones.
    QStringList additionColumn() {
        QStringList column;
        // The addend labels are read in their stored order, and each hidden label is written as
        // "~" so that a hidden place and an empty caption can be told apart.
        for (const platform::Label& addend : board().LabelShowAdd)
            column << (addend.visible() ? addend.caption() : QString("~"));
        return column;
    }
    // Builds the expected column for additionColumn: the first `times` places hold the addend and
    // the rest are "~", always nine places. column("3", 4) gives 3,3,3,3 followed by five "~";
    // column("", 0) gives nine "~".
    static QStringList column(const QString& addend, int times) {
        QStringList c;
        for (int i = 0; i < 9; ++i)
            c << (i < times ? addend : QString("~"));
        return c;
    }
    // The total is checked twice, in LabelTotal and in LabelTotalShow, together with the "+" sign,
    // the rule line and the sentence that reads it back.
    void expectSumShown(const QString& total, const QString& sentence) {
        EXPECT_EQ(board().LabelTotal.caption(), total);
        EXPECT_TRUE(board().Label2.visible());
        EXPECT_EQ(board().Label2.caption(), "+");
        EXPECT_TRUE(board().Line2.visible());
        EXPECT_TRUE(board().LabelTotalShow.visible());
        EXPECT_EQ(board().LabelTotalShow.caption(), total);
        EXPECT_TRUE(board().LabelSameAs.visible());
        EXPECT_EQ(board().LabelSameAs.caption(), sentence);
    }
    // The Input menu is opened before its keyboard item is clicked, just as the child reaches it.
    void useKeyboard() {
        board().InputMenu.open();
        board().keyboardMenu.click();
    }
    QWidget* focused() { return board().focusedWidget(); }
};

// The factors are indexes into the digit keys, so each must be 0..9. The expected sentence has
// double spaces around the numbers in mouse mode; the keyboard tests expect single spaces.
struct MouseProduct {
    int first, second;
    const char* total;
    const char* sentence;
};

class MouseProducts : public MultiplyBoardTest, public testing::WithParamInterface<MouseProduct> {};

// Key by key: the first digit locks every digit and opens "x" (Command2); "x" reopens the digits
// and locks itself; the second digit opens "=" (Command3); "=" writes the column and the sum and
// locks the keys again. Only Clear rings a ding.
TEST_P(MouseProducts, ShowTheColumnTheSumAndTheSentence) {
    const MouseProduct p = GetParam();
    const int dingsBefore = dings();
    board().Command1[std::size_t(p.first)].click();
    EXPECT_EQ(board().LabelFirst.caption(), QString::number(p.first));
    EXPECT_EQ(enabledDigits(), "..........");
    EXPECT_TRUE(board().Command2.enabled());
    board().Command2.click();
    EXPECT_EQ(enabledDigits(), "0123456789");
    EXPECT_FALSE(board().Command2.enabled());
    board().Command1[std::size_t(p.second)].click();
    EXPECT_EQ(board().LabelSecond.caption(), QString::number(p.second));
    EXPECT_TRUE(board().Command3.enabled());
    board().Command3.click();
    // For {3, 4} the column reads 3,3,3,3 and then five hidden places, and the total is 12.
    EXPECT_EQ(additionColumn(), column(QString::number(p.first), p.second));
    expectSumShown(p.total, p.sentence);
    EXPECT_EQ(enabledDigits(), "..........");
    EXPECT_FALSE(board().Command3.enabled());
    EXPECT_EQ(dings(), dingsBefore) << "the mouse keys are silent";

    board().Clearbutton.click();
    EXPECT_EQ(additionColumn(), column("", 0));
    EXPECT_FALSE(board().LabelSameAs.visible());
    EXPECT_EQ(board().LabelTotal.caption(), "");
    EXPECT_EQ(enabledDigits(), "0123456789");
    EXPECT_EQ(dings(), dingsBefore + 1);
}

// Cases: an ordinary product, a zero second factor that leaves the whole column hidden with a
// total of 0, and 9 x 9, which fills all nine places.
INSTANTIATE_TEST_SUITE_P(Examples, MouseProducts,
                         testing::Values(MouseProduct{3, 4, "12", "Is the same as  3  Added  4  Times"},
                                         MouseProduct{3, 0, "0", "Is the same as  3  Added  0  Times"},
                                         MouseProduct{9, 9, "81", "Is the same as  9  Added  9  Times"}));

// The board starts in mouse mode (keyboardMode 0). All digits are open, "x" and "=" are locked,
// and the keyboard box and its prompt are hidden.
TEST_F(MultiplyBoardTest, StartsInMouseInputWithTheSignsLocked) {
    EXPECT_EQ(board().caption(), " Pipkin's Classroom    Multiply Board");
    EXPECT_EQ(enabledDigits(), "0123456789");
    EXPECT_FALSE(board().Command2.enabled());
    EXPECT_FALSE(board().Command3.enabled());
    EXPECT_FALSE(board().Text1.visible());
    EXPECT_FALSE(board().LabelInst.visible());
    EXPECT_EQ(board().keyboardMode, 0);
    EXPECT_EQ(board().nowDir, startDir());
}

// What the child sees of a key that does nothing: the locked "x" is drawn greyed, unlike the same
// key once it can be pressed.
TEST_F(MultiplyBoardTest, ALockedKeyLooksLocked) {
    // The key is measured while it is locked and then again after setEnabled(true). Only its
    // enabled state differs between the two measurements.
    platform::CommandButton& times = board().Command2;
    ASSERT_FALSE(times.enabled());
    // The caption's own colour, pixel by pixel: the text of a usable key is drawn in it.
    const auto inTextColour = [&] {
        // The grab is converted to RGB32 so that each pixel carries full alpha, like
        // QColor::rgb(). Only exact matches with the caption colour are counted.
        const QImage image = times.widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRgb text = platform::toQColor(times.foreColor()).rgb();
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += image.pixel(x, y) == text ? 1 : 0;
        return count;
    };
    const int locked = inTextColour();
    times.setEnabled(true);
    const int usable = inTextColour();
    // More than 20 matching pixels proves the usable caption was drawn at all. The locked count
    // must then be under a quarter of it; with usable 200, locked must be below 50.
    ASSERT_GT(usable, 20) << "the usable key shows its caption";
    EXPECT_LT(locked, usable / 4) << "the locked key's caption is drawn as the usable one's";
}

// In keyboard mode the text box replaces the digit keys and takes the focus. A letter is rejected
// and the prompt stays; a digit is kept, copied into LabelFirst, and the prompt moves on to Tab.
TEST_F(MultiplyBoardTest, KeyboardBoxesTakeOnlyDigits) {
    useKeyboard();
    EXPECT_TRUE(board().Text1.visible());
    EXPECT_FALSE(board().Command1[5].visible());
    EXPECT_EQ(focused(), board().Text1.widget());
    EXPECT_EQ(board().LabelInst.caption(), "Enter a Number");
    input::type(board().Text1, "b");
    EXPECT_EQ(board().Text1.text(), "");
    EXPECT_EQ(board().LabelInst.caption(), "Enter a Number");
    input::type(board().Text1, "7");
    EXPECT_EQ(board().Text1.text(), "7");
    EXPECT_EQ(board().LabelFirst.caption(), "7");
    EXPECT_EQ(board().LabelInst.caption(), "Press the Tab Key");
}

// "=" with nothing typed only sends the focus back to the first box. No sum is shown and no ding
// plays.
TEST_F(MultiplyBoardTest, KeyboardEqualsWithBothBoxesEmptyOnlyPrompts) {
    useKeyboard();
    board().Equalbutton.setFocus();
    const int dingsBefore = dings();
    board().Equalbutton.click();
    EXPECT_EQ(focused(), board().Text1.widget());
    EXPECT_EQ(board().LabelInst.caption(), "Enter a Number");
    EXPECT_FALSE(board().LabelSameAs.visible());
    EXPECT_EQ(board().LabelTotal.caption(), "");
    EXPECT_EQ(dings(), dingsBefore);
}

// With only the first factor typed, "=" fills the second box with "0" and shows an empty column
// with a total of 0.
TEST_F(MultiplyBoardTest, KeyboardEqualsWithOnlyTheFirstBoxMultipliesByZero) {
    useKeyboard();
    input::type(board().Text1, "6");
    board().Equalbutton.click();
    EXPECT_EQ(board().Text2.text(), "0");
    EXPECT_EQ(board().LabelSecond.caption(), "0");
    EXPECT_EQ(additionColumn(), column("", 0));
    expectSumShown("0", "Is the same as 6 Added 0 Times");
}

// The child's way through keyboard input: digit, Tab, space, digit, Tab, space.
TEST_F(MultiplyBoardTest, KeyboardProductFollowsThePromptsAndReadsWithSingleSpaces) {
    // Two dings have played by the time the sum is shown, and Clear adds a third; the focus then
    // lands on Clear, so a further space presses it.
    useKeyboard();
    const int dingsBefore = dings();
    input::typeKeys(board(), "3");
    input::pressKey(board(), Qt::Key_Tab);
    EXPECT_EQ(focused(), board().multiButton.widget());
    input::pressKey(board(), Qt::Key_Space, " ");
    EXPECT_EQ(focused(), board().Text2.widget());
    EXPECT_EQ(board().LabelInst.caption(), "Enter a Number");
    EXPECT_EQ(board().firstFactor, 3);
    input::typeKeys(board(), "4");
    EXPECT_EQ(board().LabelInst.caption(), "Press the Tab Key");
    input::pressKey(board(), Qt::Key_Tab);
    EXPECT_EQ(focused(), board().Equalbutton.widget());
    input::pressKey(board(), Qt::Key_Space, " ");
    EXPECT_EQ(additionColumn(), column("3", 4));
    expectSumShown("12", "Is the same as 3 Added 4 Times");
    EXPECT_EQ(focused(), board().Clearbutton.widget());
    EXPECT_EQ(dings(), dingsBefore + 2);

    // "Clear" by the space bar starts over in the first box.
    input::pressKey(board(), Qt::Key_Space, " ");
    EXPECT_EQ(focused(), board().Text1.widget());
    EXPECT_EQ(board().LabelInst.caption(), "Enter a Number");
    EXPECT_EQ(board().Text1.text(), "");
    EXPECT_FALSE(board().LabelSameAs.visible());
    EXPECT_EQ(dings(), dingsBefore + 3);
}

// Before "x" is pressed, focusing the second box sends the focus to the "x" button. After "x",
// focusing the first box hands the focus on to the second.
TEST_F(MultiplyBoardTest, SecondBoxWaitsForTimes) {
    useKeyboard();
    board().Text2.setFocus();
    EXPECT_EQ(focused(), board().multiButton.widget());
    EXPECT_EQ(board().LabelInst.caption(), "Enter a Number");
    board().multiButton.click();
    board().Text1.setFocus();
    EXPECT_EQ(focused(), board().Text2.widget()) << "after x the first box passes the focus on";
}

// Switching back to mouse input empties LabelFirst, but the digit keys stay locked and "x" stays
// open until Clear reopens the digits.
TEST_F(MultiplyBoardTest, SwitchingToMouseKeepsDisabledDigitsDisabledUntilClear) {
    board().Command1[3].click();
    ASSERT_EQ(enabledDigits(), "..........");
    useKeyboard();
    board().InputMenu.open();
    board().mouseMenu.click();
    EXPECT_TRUE(board().Command1[3].visible());
    EXPECT_FALSE(board().Text1.visible());
    EXPECT_FALSE(board().LabelInst.visible());
    EXPECT_EQ(board().LabelFirst.caption(), "");
    EXPECT_EQ(enabledDigits(), "..........");
    EXPECT_TRUE(board().Command2.enabled());
    board().Clearbutton.click();
    EXPECT_EQ(enabledDigits(), "0123456789");
}

// A whole product keyed with the mouse plays no click. The six labels and the teddy image add one
// click each, and the click on the board's background at (8800, 300) makes seven.
TEST_F(MultiplyBoardTest, LabelsTeddyAndBackgroundPlayTheClickSound) {
    const int before = clicks();
    board().Command1[2].click();
    board().Command2.click();
    board().Command1[2].click();
    board().Command3.click();
    EXPECT_EQ(clicks(), before);
    for (platform::Control* sounding :
         std::initializer_list<platform::Control*>{&board().LabelFirst, &board().LabelMulti, &board().LabelTotal,
                                                   &board().LabelShowAdd[1], &board().LabelSameAs, &board().Image1})
        sounding->click();
    input::clickAt(board(), 8800, 300);
    EXPECT_EQ(clicks(), before + 7);
}

} // namespace
