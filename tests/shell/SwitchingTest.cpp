// SPDX-License-Identifier: GPL-3.0-or-later
// Moving between boards: every "Go To" control hides and shows exactly the boards it should.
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
#include "settings/Form10.h"

#include <QStringList>
#include <functional>

namespace {

// Each entry pairs the name a test writes (in Switch.from and Switch.visibleAfter) with the
// accessor that reaches that board in the Classroom.
struct Board {
    const char* name;
    std::function<platform::Form&(Classroom&)> get;
};

// visibleBoards reports names in this order, so an expected list that names more than one board
// must follow it; Form4 is not listed, so whether it stays visible never counts.
const std::vector<Board> boards{
    {"Form1", [](Classroom& r) -> platform::Form& { return r.form1(); }},
    {"Form2", [](Classroom& r) -> platform::Form& { return r.form2(); }},
    {"Form3", [](Classroom& r) -> platform::Form& { return r.form3(); }},
    {"ReadMe", [](Classroom& r) -> platform::Form& { return r.readMe(); }},
    {"Form5", [](Classroom& r) -> platform::Form& { return r.form5(); }},
    {"Form6", [](Classroom& r) -> platform::Form& { return r.form6(); }},
    {"Form7", [](Classroom& r) -> platform::Form& { return r.form7(); }},
    {"Form8", [](Classroom& r) -> platform::Form& { return r.form8(); }},
    {"form9", [](Classroom& r) -> platform::Form& { return r.form9(); }},
    {"Form10", [](Classroom& r) -> platform::Form& { return r.form10(); }},
};

// Matching is exact and case-sensitive, so "form9" finds the board while "Form9" would not; an
// unknown name throws logic_error and ends the test instead of returning some other board.
platform::Form& boardNamed(Classroom& room, const QString& name) {
    for (const Board& b : boards)
        if (name == b.name)
            return b.get(room);
    throw std::logic_error("no such board");
}

// Each board is asked isVisible in the order of boards, so a room showing only Form5 yields
// exactly {"Form5"}.
QStringList visibleBoards(Classroom& room) {
    QStringList shown;
    for (const Board& b : boards)
        if (b.get(room).isVisible())
            shown << b.name;
    return shown;
}

// One row of the table: the board to start on, the control's name (used only when printing the
// row), how to reach that control, and the only boards that may be visible after its click.
struct Switch {
    const char* from;
    const char* control;
    std::function<platform::Control&(Classroom&)> goTo;
    QStringList visibleAfter;
};

// Lets gtest print a failing row as, for example, "Form7.EndButton" instead of the struct's raw
// bytes.
std::ostream& operator<<(std::ostream& os, const Switch& s) {
    return os << s.from << "." << s.control;
}

class SwitchingTest : public ClassroomFixture, public ::testing::WithParamInterface<Switch> {};

// The room starts with Form1 shown, so it is hidden first; the from board is then shown, so the
// click starts from the state that board's own go-to control would meet.
TEST_P(SwitchingTest, ShowsAndHidesTheRightBoards) {
    const Switch& s = GetParam();
    room().form1().hide();
    boardNamed(room(), s.from).show();
    // The two play counters are summed before the click and compared after it, so a sound from
    // either device during the switch shows up as a difference.
    const int playsBefore = room().form1().MMControl42.playsStarted() + room().form2().MMControl1.playsStarted();
    s.goTo(room()).click();
    // QStringList equality checks both the order and the exact members, so a board that is left
    // showing or one that does not appear fails the row.
    EXPECT_EQ(visibleBoards(room()), s.visibleAfter);
    EXPECT_EQ(room().form1().MMControl42.playsStarted() + room().form2().MMControl1.playsStarted(), playsBefore)
        << "going to another board plays no sound";
}

// Each row reads as: on the from board, clicking the control leaves only visibleAfter showing; for
// example, Form7's EndButton must leave just Form5 visible.
INSTANTIATE_TEST_SUITE_P(
    GoToControls, SwitchingTest,
    ::testing::Values(
        Switch{"Form1",
               "colorshapes",
               [](Classroom& r) -> platform::Control& { return r.form1().colorshapes; },
               {"Form2"}},
        Switch{"Form1", "Label2", [](Classroom& r) -> platform::Control& { return r.form1().Label2; }, {"Form5"}},
        Switch{
            "Form1", "LabelWrite", [](Classroom& r) -> platform::Control& { return r.form1().LabelWrite; }, {"ReadMe"}},
        Switch{"Form2", "Label1", [](Classroom& r) -> platform::Control& { return r.form2().Label1; }, {"Form1"}},
        Switch{"Form2", "Label4", [](Classroom& r) -> platform::Control& { return r.form2().Label4; }, {"Form3"}},
        Switch{"Form3", "Command1", [](Classroom& r) -> platform::Control& { return r.form3().Command1; }, {"Form2"}},
        Switch{"ReadMe", "Command1", [](Classroom& r) -> platform::Control& { return r.readMe().Command1; }, {"Form1"}},
        Switch{"Form5", "LabelEnd", [](Classroom& r) -> platform::Control& { return r.form5().LabelEnd; }, {"Form1"}},
        Switch{"Form5",
               "LabelmoreMath",
               [](Classroom& r) -> platform::Control& { return r.form5().LabelmoreMath; },
               {"Form7"}},
        Switch{"Form5",
               "LabelProblems",
               [](Classroom& r) -> platform::Control& { return r.form5().LabelProblems; },
               {"Form8"}},
        Switch{
            "Form6", "CommandDiv", [](Classroom& r) -> platform::Control& { return r.form6().CommandDiv; }, {"form9"}},
        Switch{
            "Form6", "CommandEnd", [](Classroom& r) -> platform::Control& { return r.form6().CommandEnd; }, {"Form7"}},
        Switch{"Form7",
               "CmdtoDivide",
               [](Classroom& r) -> platform::Control& { return r.form7().CmdtoDivide; },
               {"form9"}},
        Switch{"Form7",
               "ComTimesTabel",
               [](Classroom& r) -> platform::Control& { return r.form7().ComTimesTabel; },
               {"Form6"}},
        Switch{"Form7", "EndButton", [](Classroom& r) -> platform::Control& { return r.form7().EndButton; }, {"Form5"}},
        Switch{
            "Form8", "CommandEnd", [](Classroom& r) -> platform::Control& { return r.form8().CommandEnd; }, {"Form5"}},
        Switch{"form9", "Command1", [](Classroom& r) -> platform::Control& { return r.form9().Command1; }, {"Form5"}},
        Switch{"form9", "Command3", [](Classroom& r) -> platform::Control& { return r.form9().Command3; }, {"Form6"}},
        Switch{"form9",
               "Commandmult",
               [](Classroom& r) -> platform::Control& { return r.form9().Commandmult; },
               {"Form7"}}));

// Label2 leads to the 123s board, which sets the big label to "Numbers" and the teddy to
// TEDBYE.ICO; LabelEnd brings the caption back to "ABCs".
TEST_F(ClassroomFixture, BigLabelSaysWhereTheChildWent) {
    Form1& abc = room().form1();
    abc.Label2.click();
    EXPECT_EQ(abc.Label1.caption(), "Numbers");
    EXPECT_TRUE(abc.Image1.pictureFile().endsWith("TEDBYE.ICO"));
    room().form5().LabelEnd.click();
    EXPECT_EQ(abc.Label1.caption(), "ABCs");
    // Coming back through the Colors & Shapes board leaves the label and teddy as they were.
    abc.Label2.click();
    // The trip out to 123s and back sets the teddy again, and the caption is then put back to
    // "Numbers" by hand, so a return through Form2 that rewrote either of them would show as
    // "ABCs" or as another picture.
    room().form5().LabelEnd.click();
    abc.Label1.setCaption("Numbers");
    abc.colorshapes.click();
    room().form2().Label1.click();
    EXPECT_EQ(abc.Label1.caption(), "Numbers");
    EXPECT_TRUE(abc.Image1.pictureFile().endsWith("TEDBYE.ICO"));
}

// Every go-to control sampled here, across four boards, must carry a bitmap cursor instead of one
// of Qt's stock shapes.
TEST_F(ClassroomFixture, GoToControlsShowTheCarPointer) {
    for (platform::Control* goTo : std::initializer_list<platform::Control*>{
             &room().form1().colorshapes, &room().form2().Label4, &room().form5().LabelEnd, &room().form9().Command3})
        EXPECT_EQ(goTo->cursor().shape(), Qt::BitmapCursor);
    // Setting the board's own pointer to the default must not replace the cursor that a control on
    // it carries.
    room().form1().setMousePointer(platform::pointerDefault);
    EXPECT_EQ(room().form1().colorshapes.cursor().shape(), Qt::BitmapCursor);
}

} // namespace
