// SPDX-License-Identifier: GPL-3.0-or-later
// The 123s board driven as a child does: numbers, signs and "=", the three modes, and what the
// child sees (digits, unit faces, ten-bars, the zero line) and hears.
#include "ClassroomFixture.h"

#include "Input.h"
#include "abc/Form1.h"
#include "creative/Form2.h"
#include "numbers/Form5.h"
#include "numbers/Form7.h"
#include "numbers/Form8.h"

#include <QImage>
#include <string>
#include <vector>

using platform::rgb;

namespace {

// Background of a number a child may still pick in subtract mode; numbers above the first one turn
// red instead.
constexpr platform::OleColor pink = rgb(255, 192, 192);
// Sign and equals colour once a new sum has started, as opposed to red after they were used.
constexpr platform::OleColor lightGreen = rgb(128, 255, 128);

} // namespace

// Each test starts with the 123s board open, reached from form1 the way a child gets there. Sound
// checks compare play counters before and after an action, because the counters keep counting
// across the whole test.
class CountingBoard : public ClassroomFixture {
protected:
    void SetUp() override {
        ClassroomFixture::SetUp();
        room().form1().Label2.click(); // "123s"
        ASSERT_TRUE(board().isVisible());
    }
    Form5& board() { return room().form5(); }
    // Counts of the click sound on form1's MMControl42; only differences between two readings mean
    // anything.
    int honoPlays() { return room().form1().MMControl42.playsStarted(); }
    // Counts of the ding on form2's MMControl1, which plays when a sum is answered or a mode
    // changes.
    int dingPlays() { return room().form2().MMControl1.playsStarted(); }

    // Maps a key name to its control. Any other string is parsed with std::stoi as an index into
    // Label1, so "10" clicks Label1[10]. A key that is neither a known name nor a number makes
    // std::stoi throw.
    void press(const std::string& key) {
        Form5& b = board();
        if (key == "+")
            b.LabelPlus.click();
        else if (key == "-")
            b.LabelMinus.click();
        else if (key == "=")
            b.LabelEqule.click();
        else if (key == "add")
            b.LabeldoAdd.click();
        else if (key == "subtract")
            b.LabeldoSubtract.click();
        else if (key == "negatives")
            b.Check1.click();
        else if (key == "clear")
            b.LabelClear.click();
        else
            b.Label1[std::size_t(std::stoi(key))].click();
    }
    void pressAll(const std::vector<std::string>& keys) {
        for (const std::string& key : keys)
            press(key);
    }
    // Counts the visible unit faces Image1[0..8] and checks that they fill from index 0 without
    // gaps. For example, faces 0 and 2 shown gives shown == 1 when index 2 is reached, so the
    // expectation fails. Image1[9] is the first ten-bar and is checked on its own.
    int unitFacesShown() {
        int shown = 0;
        for (std::size_t i = 0; i < 9; ++i) {
            if (board().Image1[i].visible()) {
                EXPECT_EQ(shown, int(i)) << "unit faces fill the ONES column from the bottom";
                ++shown;
            }
        }
        return shown;
    }
};

// One row of the table below: the keys to press, then every caption and visibility expected
// afterwards. The ones value is kept as text and also parsed to compare with onesCount, so it must
// always be digits.
struct CountingScenario {
    const char* name;
    std::vector<std::string> keys;
    const char* first;
    const char* second;
    const char* total;
    const char* tens;
    bool tensShown;
    const char* ones;
    int unitFaces;
    bool firstBar, secondBar;
    bool zeroLine;
    int barTop, captionTop; // where the zero line and its caption stand (moved only by a result below zero)
};

// Lets googletest print only the scenario's name when a parameter is shown, not its raw fields.
void PrintTo(const CountingScenario& scenario, std::ostream* os) {
    *os << scenario.name;
}

class CountingScenarioTest : public CountingBoard, public testing::WithParamInterface<CountingScenario> {};

// Presses the scenario's keys on a fresh board, then compares all the shown state at once.
TEST_P(CountingScenarioTest, ShowsTheNumberAsTensAndOnes) {
    const CountingScenario s = GetParam();
    pressAll(s.keys);
    Form5& b = board();
    EXPECT_EQ(b.Label1Add.caption(), s.first);
    EXPECT_EQ(b.Label2Add.caption(), s.second);
    EXPECT_EQ(b.LabelTotal.caption(), s.total);
    EXPECT_EQ(b.TensLabel.visible(), s.tensShown);
    // Hidden rows still carry a tens value ("0"), but it is only compared while the label is
    // visible.
    if (s.tensShown) {
        EXPECT_EQ(b.TensLabel.caption(), s.tens);
    }
    EXPECT_EQ(b.OnesLabel.caption(), s.ones);
    EXPECT_EQ(unitFacesShown(), s.unitFaces);
    EXPECT_EQ(b.onesCount, std::stoi(s.ones));
    EXPECT_EQ(b.Image1[9].visible(), s.firstBar);
    EXPECT_EQ(b.Image2.visible(), s.secondBar);
    EXPECT_EQ(b.Shape1.visible(), s.zeroLine);
    EXPECT_EQ(b.LabelLessZero.visible(), s.zeroLine);
    EXPECT_EQ(b.Shape1.top(), s.barTop);
    EXPECT_EQ(b.LabelLessZero.top(), s.captionTop);
}

// clang-format off
// name, keys; first, second, total; tens, shown; ones, unit faces; ten-bars; zero line, bar top, caption top
INSTANTIATE_TEST_SUITE_P(
    Sums, CountingScenarioTest,
    testing::Values(
        CountingScenario{"AtLoad", {},
                         "", "", "", "0", false, "0", 0, false, false, false, 1800, 1440},
        CountingScenario{"Ten", {"10"},
                         "10", "", "", "1", true, "0", 0, true, false, false, 1800, 1440},
        CountingScenario{"Seven", {"7"},
                         "7", "", "", "0", false, "7", 7, false, false, false, 1800, 1440},
        CountingScenario{"SixPlusSeven", {"6", "+", "7", "="},
                         "6", "7", "13", "1", true, "3", 3, true, false, false, 1800, 1440},
        CountingScenario{"TenPlusTen", {"10", "+", "10", "="},
                         "10", "10", "20", "2", true, "0", 0, true, true, false, 1800, 1440},
        CountingScenario{"TenAfterTwenty", {"10", "+", "10", "=", "10"},
                         "10", "", "", "1", true, "0", 0, true, false, false, 1800, 1440},
        CountingScenario{"ZeroMinusTen", {"subtract", "negatives", "0", "-", "10", "="},
                         "0", "10", "-10", "1", true, "0", 0, true, false, true, 1820, 1380},
        CountingScenario{"TwoMinusFive", {"subtract", "negatives", "2", "-", "5", "="},
                         "2", "5", "-3", "0", false, "3", 3, false, false, true, 4160, 3720},
        CountingScenario{"EqualsRightAfterLoad", {"="},
                         "", "0", "0", "0", false, "0", 0, false, false, false, 1800, 1440},
        CountingScenario{"FirstNumberOnly", {"8", "="},
                         "8", "0", "8", "0", false, "8", 8, false, false, false, 1800, 1440},
        CountingScenario{"SignWithoutNumber", {"+", "4", "="},
                         "0", "4", "4", "0", false, "4", 4, false, false, false, 1800, 1440},
        CountingScenario{"SecondReplaced", {"3", "+", "9", "5", "="},
                         "3", "5", "8", "0", false, "8", 8, false, false, false, 1800, 1440},
        CountingScenario{"NewSumAfterBelowZero", {"subtract", "negatives", "1", "-", "4", "=", "2"},
                         "2", "", "", "0", false, "2", 2, false, false, false, 4160, 3720}),
    [](const testing::TestParamInfo<CountingScenario>& param) { return std::string(param.param.name); });
// clang-format on

// The column line between TENS and ONES stops at "Less  Than  0" rather than running through it.
TEST_F(CountingBoard, TheColumnLineStopsAtTheLessThanZeroCaption) {
    // The second sum begins with clear rather than a mode key, so it keeps the subtract mode and
    // ticked box from the first. It gives -3 where the first gives -10, so the caption is checked
    // at both of its positions (1380 and 3720 in the scenario table).
    for (const std::vector<std::string>& sum :
         {std::vector<std::string>{"subtract", "negatives", "0", "-", "10", "="}, {"clear", "2", "-", "5", "="}}) {
        pressAll(sum);
        ASSERT_TRUE(board().LabelLessZero.visible());
        // Renders the board into an image and samples the background two pixels inside the
        // caption. The line's column must match that colour one row inside the caption's top and
        // bottom edges.
        const QImage seen = board().client()->grab().toImage();
        const QRect caption = board().LabelLessZero.widget()->geometry();
        const int lineX = board().Line2.widget()->geometry().center().x();
        // The check only makes sense if the column line crosses the caption horizontally.
        ASSERT_TRUE(caption.left() < lineX && lineX < caption.right());
        const QColor background = seen.pixelColor(caption.left() + 2, caption.top() + 1);
        for (const int y : {caption.top() + 1, caption.bottom() - 1})
            EXPECT_EQ(seen.pixelColor(lineX, y), background) << "the line shows through the caption at y " << y;
    }
}

// After a first number and the minus sign, only numbers up to the first stay pickable, so a plain
// subtraction cannot go below zero. With 4 as the first number, numbers 0 to 4 are enabled and
// pink and 5 to 10 are red. Equals restores all eleven.
TEST_F(CountingBoard, SubtractModeDisablesNumbersAboveTheFirstUntilEquals) {
    pressAll({"subtract", "4", "-"});
    Form5& b = board();
    for (std::size_t i = 0; i <= 10; ++i) {
        EXPECT_EQ(b.Label1[i].enabled(), i <= 4) << i;
        EXPECT_EQ(b.Label1[i].backColor(), i <= 4 ? pink : platform::colors::red) << i;
    }
    // The click is ignored, so the second number stays empty.
    press("7"); // refused: a disabled number ignores the click
    EXPECT_EQ(b.Label2Add.caption(), "");
    pressAll({"3", "="});
    EXPECT_EQ(b.LabelTotal.caption(), "1");
    for (std::size_t i = 0; i <= 10; ++i) {
        EXPECT_TRUE(b.Label1[i].enabled()) << i;
        EXPECT_EQ(b.Label1[i].backColor(), pink) << i;
    }
}

// The limit comes from the last number clicked, not from the first field. With nothing clicked it
// is 0. Later, after "7 - 2 =" and clear, it is still 2, so only 0 to 2 can be picked. An empty
// first number minus 2 then gives -2 and shows the zero line, even though the negatives box was
// never ticked.
TEST_F(CountingBoard, SubtractModeUsesTheLastClickedNumberEvenWhenStale) {
    Form5& b = board();
    pressAll({"subtract", "-"}); // nothing clicked yet: counts as 0
    for (std::size_t i = 0; i <= 10; ++i)
        EXPECT_EQ(b.Label1[i].enabled(), i == 0) << i;
    pressAll({"=", "7", "-", "2", "=", "clear", "-"});
    for (std::size_t i = 0; i <= 10; ++i)
        EXPECT_EQ(b.Label1[i].enabled(), i <= 2) << i;
    pressAll({"2", "="});
    EXPECT_EQ(b.LabelTotal.caption(), "-2");
    EXPECT_TRUE(b.Shape1.visible());
    EXPECT_TRUE(b.LabelLessZero.visible());
}

// Equals on an unanswered sum plays the ding once. After that, equals and plus only play the click
// sound, and the total and the red plus sign stay as they were.
TEST_F(CountingBoard, AnsweredSumOnlyAnswersWithTheClickSound) {
    pressAll({"6", "+", "7"});
    const int dings = dingPlays();
    press("=");
    EXPECT_EQ(dingPlays(), dings + 1);
    const int honos = honoPlays();
    press("=");
    EXPECT_EQ(honoPlays(), honos + 1);
    press("+");
    EXPECT_EQ(honoPlays(), honos + 2);
    EXPECT_EQ(dingPlays(), dings + 1);
    EXPECT_EQ(board().LabelTotal.caption(), "13");
    EXPECT_EQ(board().LabelPlus.backColor(), platform::colors::red) << "a red sign stays red";
}

// The first equals right after load counts as an answer (ding count 1); pressing it again plays
// nothing and changes nothing.
TEST_F(CountingBoard, SecondEqualsAfterLoadIsSilent) {
    press("=");
    const int dings = dingPlays();
    const int honos = honoPlays();
    EXPECT_EQ(dings, 1);
    press("=");
    EXPECT_EQ(dingPlays(), dings);
    EXPECT_EQ(honoPlays(), honos);
    EXPECT_EQ(board().Label1Add.caption(), "");
    EXPECT_EQ(board().LabelTotal.caption(), "0");
}

// Teddy 1 waits for a number, teddy 2 for a sign, teddy 3 for equals. A sign or equals sends the
// prompt back to teddy 1, and a number after an answered sum turns the signs light green again.
TEST_F(CountingBoard, TeddiesPromptTheNextStep) {
    Form5& b = board();
    auto teddies = [&b] {
        return std::vector<bool>{b.ImageTeddy1.visible(), b.ImageTeddy2.visible(), b.ImageTeddy3.visible()};
    };
    EXPECT_EQ(teddies(), (std::vector<bool>{true, false, false}));
    press("5");
    EXPECT_EQ(teddies(), (std::vector<bool>{false, true, false})) << "waiting for the sign";
    press("+");
    EXPECT_EQ(teddies(), (std::vector<bool>{true, false, false}));
    press("2");
    EXPECT_EQ(teddies(), (std::vector<bool>{false, false, true})) << "waiting for equals";
    press("=");
    EXPECT_EQ(teddies(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(b.LabelEqule.backColor(), platform::colors::red);
    press("1");
    EXPECT_EQ(b.LabelEqule.backColor(), lightGreen) << "a new sum";
    EXPECT_EQ(b.LabelPlus.backColor(), lightGreen);
}

// In the mode flags, -1 marks the mode that is on and 0 the others; exactly one flag is -1 after
// each switch. Switching mode also clears the sum and plays a ding.
TEST_F(CountingBoard, ModesSwitchSignsAndClearTheSum) {
    Form5& b = board();
    pressAll({"3", "+", "4", "="});
    int dings = dingPlays();
    press("subtract");
    EXPECT_EQ(dingPlays(), dings + 1);
    EXPECT_TRUE(b.LabelMinus.visible());
    EXPECT_FALSE(b.LabelPlus.visible());
    EXPECT_TRUE(b.Check1.visible());
    EXPECT_TRUE(b.Label2.visible());
    EXPECT_EQ(b.LabelTotal.caption(), "");
    EXPECT_EQ(b.Label1Add.caption(), "");
    EXPECT_EQ(b.OnesLabel.caption(), "0");
    EXPECT_EQ(std::vector<int>({b.subtractMode, b.addMode, b.subtractMinusMode}), std::vector<int>({-1, 0, 0}));
    press("negatives");
    EXPECT_EQ(std::vector<int>({b.subtractMode, b.addMode, b.subtractMinusMode}), std::vector<int>({0, 0, -1}));
    // Back to plain subtracting from a ticked box: the box's own action runs as well.
    dings = dingPlays();
    // Unticking happens through the box's own click action, which adds its own ding to the mode
    // key's ding: two plays in total.
    press("subtract");
    EXPECT_EQ(b.Check1.value(), 0);
    EXPECT_EQ(dingPlays(), dings + 2);
    EXPECT_EQ(std::vector<int>({b.subtractMode, b.addMode, b.subtractMinusMode}), std::vector<int>({-1, 0, 0}));
    pressAll({"5", "-"});
    press("add");
    EXPECT_TRUE(b.LabelPlus.visible());
    EXPECT_FALSE(b.LabelMinus.visible());
    EXPECT_FALSE(b.Check1.visible());
    EXPECT_EQ(std::vector<int>({b.subtractMode, b.addMode, b.subtractMinusMode}), std::vector<int>({0, -1, 0}));
    // The "5 -" before this step had disabled 6 to 10, so this checks that add mode lifts that
    // limit.
    for (std::size_t i = 0; i <= 10; ++i)
        EXPECT_TRUE(b.Label1[i].enabled()) << "leaving subtract mode re-enables " << i;
}

// Every display label, the waiting teddy and the bare board answer a click with the click sound,
// one play each.
TEST_F(CountingBoard, ClickSoundsAndGoToControls) {
    Form5& b = board();
    press("10"); // shows the tens digit and the teddy waiting for the sign
    int honos = honoPlays();
    for (platform::Control* quiet :
         std::initializer_list<platform::Control*>{&b.ImageTeddy2, &b.Label1Add, &b.Label2Add, &b.LabelTotal,
                                                   &b.TensLabel, &b.OnesLabel, &b.LabelTens, &b.Labelones}) {
        quiet->click();
        EXPECT_EQ(honoPlays(), ++honos);
    }
    // A point on the board's empty surface, in the board's own coordinates, where no control sits.
    input::clickAt(b, 9000, 6300);
    EXPECT_EQ(honoPlays(), ++honos) << "the board itself";

    // Problems and more-math each replace this board with another form, and that form's end button
    // brings it back. The ABCs form's caption is set to "Numbers" first, so the test can see that
    // LabelEnd sets it back to "ABCs".
    b.LabelProblems.click();
    EXPECT_TRUE(room().form8().isVisible());
    EXPECT_FALSE(b.isVisible());
    room().form8().CommandEnd.click();
    b.LabelmoreMath.click();
    EXPECT_TRUE(room().form7().isVisible());
    room().form7().EndButton.click(); // "Go To 123s"
    ASSERT_TRUE(b.isVisible());
    room().form1().Label1.setCaption("Numbers");
    b.LabelEnd.click();
    EXPECT_TRUE(room().form1().isVisible());
    EXPECT_FALSE(b.isVisible());
    EXPECT_EQ(room().form1().Label1.caption(), "ABCs");
}

TEST_F(CountingBoard, PointerMenuAndBuiltInPictures) {
    Form5& b = board();
    // The pointer menu changes only this board and its controls; form8 keeps its custom pointer.
    b.curPoint.click();
    EXPECT_EQ(b.mousePointer(), platform::pointerDefault);
    EXPECT_EQ(room().form8().mousePointer(), platform::pointerCustom) << "only this board changes";
    b.curTeddy.click();
    EXPECT_EQ(b.mousePointer(), platform::pointerCustom);
    EXPECT_EQ(b.LabelClear.mousePointer(), platform::pointerCustom);
    EXPECT_EQ(b.LabelEnd.mousePointer(), platform::pointerCustom);
    // Each built-in picture must load and have a non-transparent centre pixel.
    for (const platform::Image* picture :
         {&b.ImageTeddy1, &b.ImageTeddy2, &b.ImageTeddy3, &b.Image1[0], &b.Image1[9], &b.Image2}) {
        const QImage image = picture->picture().toImage();
        ASSERT_FALSE(image.isNull());
        // A picture that failed to render stays fully transparent.
        EXPECT_GT(qAlpha(image.pixel(image.width() / 2, image.height() / 2)), 0);
    }
}

// With no sound files at all the board still counts; only the sounds are missing.
class CountingBoardWithoutMedia : public CountingBoard {
protected:
    // Refusing every media file leaves all the media controls closed, so no sound can start.
    bool wantsMediaFile(const QString&) const override { return false; }
};

TEST_F(CountingBoardWithoutMedia, SumsStillWorkInSilence) {
    // The repeated equals would normally play the click sound; here neither counter moves.
    pressAll({"subtract", "negatives", "6", "-", "9", "=", "="});
    EXPECT_EQ(board().LabelTotal.caption(), "-3");
    EXPECT_TRUE(board().Shape1.visible());
    EXPECT_FALSE(room().form1().MMControl42.isOpen());
    EXPECT_FALSE(room().form2().MMControl1.isOpen());
    EXPECT_EQ(honoPlays() + dingPlays(), 0);
}
