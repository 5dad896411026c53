// SPDX-License-Identifier: GPL-3.0-or-later
// The parent's password: setting it once, the view once it is set, and the four gates it guards,
// each with the right password, a wrong one and an empty entry.
#include "SettingsFixture.h"

#include "Input.h"
#include "platform/MessageBox.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyle>
#include <functional>

namespace {

using PasswordTest = SettingsFixture;

// Setting takes a matching entry and verify, then Submit; afterwards pwSet reads -1 and the form
// stays up, locked, until Go To ABCs resets it to the one-box gate view with an empty entry.
TEST_F(PasswordTest, MatchingEntryAndVerifySetThePasswordOnce) {
    abc().MenuExitpw.click();
    EXPECT_TRUE(pw().isVisible());
    EXPECT_FALSE(abc().isVisible());
    EXPECT_TRUE(pw().Text2.visible());
    EXPECT_TRUE(pw().Label2.visible());
    EXPECT_EQ(pw().Label1.caption(), "Enter Password up to 8  Letters");

    // Once the entry has text, Label2 is expected to ask for the verification.
    input::type(pw().Text1, "Owl7");
    EXPECT_EQ(pw().Label2.caption(), "Verify Password");
    input::type(pw().Text2, "Owl7");
    pw().Command2.click();

    EXPECT_EQ(abc().pwSet, -1);
    EXPECT_EQ(abc().pwText.text(), "Owl7");
    EXPECT_EQ(pw().Label2.caption(), "Password is Set");
    EXPECT_FALSE(pw().Text1.enabled());
    EXPECT_FALSE(pw().Text2.enabled());
    EXPECT_FALSE(pw().Command2.visible());
    EXPECT_TRUE(pw().isVisible()) << "the parent leaves with Go To ABCs";
    EXPECT_TRUE(abc().menuPassIsSet.visible());

    // Go To ABCs prepares the form for the gates: the plain prompt, an enabled and emptied entry,
    // and Submit shown again.
    pw().Command1.click();
    EXPECT_FALSE(pw().isVisible());
    EXPECT_TRUE(abc().isVisible());
    EXPECT_EQ(pw().Label1.caption(), "Type in Password");
    EXPECT_FALSE(pw().Label2.visible());
    EXPECT_FALSE(pw().Text2.visible());
    EXPECT_TRUE(pw().Text1.enabled());
    EXPECT_TRUE(pw().Command2.visible());
    EXPECT_TRUE(pw().Text1.text().isEmpty());
}

// pwText holds the stored password on the ABCs board; it must stay hidden, and neither typing into
// it directly nor typing keys at the board may alter it.
TEST_F(PasswordTest, TheStoredPasswordIsNeverShownOnTheBoardNorReachedByTheChild) {
    setPassword("Secret");
    EXPECT_FALSE(abc().pwText.visible());
    EXPECT_FALSE(abc().pwText.widget()->isVisible());
    input::type(abc().pwText, "x");
    input::typeKeys(abc(), "abc");
    EXPECT_EQ(abc().pwText.text().toStdString(), "Secret");
}

TEST_F(PasswordTest, EntryAndVerifyBoxesHideWhatIsTyped) {
    // Both boxes the parent types into must mask their text; Text3, the mirror that Submit reads,
    // keeps normal echo and is meant to stay out of sight.
    for (const platform::TextBox* box : {&pw().Text1, &pw().Text2}) {
        const auto* line = qobject_cast<const QLineEdit*>(box->widget());
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->echoMode(), QLineEdit::Password);
    }
    const auto* mirror = qobject_cast<const QLineEdit*>(pw().Text3.widget());
    ASSERT_NE(mirror, nullptr);
    EXPECT_EQ(mirror->echoMode(), QLineEdit::Normal);
}

// Every text an assistive tool can read in a window: names, values and text contents.
QStringList accessibleTexts(QAccessibleInterface* node, int depth = 0) {
    QStringList texts;
    if (!node || depth > 20)
        return texts;
    texts << node->text(QAccessible::Name) << node->text(QAccessible::Value);
    // Nodes with a text interface also add their full contents, from character 0 up to the
    // character count.
    if (QAccessibleTextInterface* text = node->textInterface())
        texts << text->text(0, text->characterCount());
    for (int i = 0; i < node->childCount(); ++i)
        texts << accessibleTexts(node->child(i), depth + 1);
    return texts;
}

// The mirror under the grey plate and the stored box on the ABCs board hold the password in clear:
// a screen reader read it from them, and Tab walked into the invisible mirror.
TEST_F(PasswordTest, ThePasswordIsNeverReadableThroughAccessibilityNorReachedByTab) {
    abc().MenuExitpw.click();
    input::type(pw().Text1, "Owl7");
    input::type(pw().Text2, "Owl7");
    for (const platform::TextBox* box : {&pw().Text1, &pw().Text2}) {
        const QWidget* line = box->widget();
        // The style hint returns the masking character, and '*' is expected, one per typed
        // character.
        EXPECT_EQ(line->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, line), '*')
            << "one \"*\" for each character";
    }
    // Every text of the Password form's tree is joined into one string, so "Owl7" in any node
    // fails the check.
    EXPECT_FALSE(accessibleTexts(QAccessible::queryAccessibleInterface(&pw())).join('|').contains("Owl7"));

    QWidget* focused = pw().Text1.widget();
    // Each of ten Tab presses is sent to the current focus, then the new focus is fetched and must
    // never be the mirror.
    for (int i = 0; i < 10; ++i) {
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QApplication::sendEvent(focused, &tab);
        focused = pw().focusedWidget();
        ASSERT_NE(focused, nullptr);
        EXPECT_NE(focused, pw().Text3.widget()) << "Tab moved into the invisible mirror";
    }

    // Once stored, the password lives in the ABCs board's hidden pwText, so that board's tree is
    // searched the same way.
    pw().Command2.click();
    ASSERT_EQ(abc().pwText.text(), "Owl7");
    pw().Command1.click();
    EXPECT_FALSE(accessibleTexts(QAccessible::queryAccessibleInterface(&abc())).join('|').contains("Owl7"));
}

TEST_F(PasswordTest, MismatchSaysSorryRetryAndEmptiesAllThreeBoxes) {
    abc().MenuExitpw.click();
    input::type(pw().Text1, "apple");
    // "apple" and "apples" differ by one letter, so Submit sees a mismatch and nothing is stored.
    input::type(pw().Text2, "apples");
    pw().Command2.click();
    EXPECT_EQ(pw().Label2.caption(), "Sorry Retry");
    EXPECT_TRUE(pw().Text1.hasFocus());
    for (const platform::TextBox* box : {&pw().Text1, &pw().Text2, &pw().Text3})
        EXPECT_TRUE(box->text().isEmpty());
    EXPECT_EQ(abc().pwSet, 0);
    EXPECT_TRUE(abc().pwText.text().isEmpty());
    EXPECT_FALSE(abc().menuPassIsSet.visible());
    EXPECT_TRUE(pw().Command2.visible()) << "the parent may try again";

    input::type(pw().Text1, "pear");
    input::type(pw().Text2, "pear");
    pw().Command2.click();
    EXPECT_EQ(abc().pwText.text(), "pear");
}

TEST_F(PasswordTest, EmptyPasswordCannotBeSet) {
    abc().MenuExitpw.click();
    // Only the verify box is filled, so the entry, as Submit sees it, is empty.
    input::type(pw().Text2, "abc");
    pw().Command2.click();
    EXPECT_TRUE(pw().Text1.hasFocus()) << "Submit with nothing typed only moves the focus back";
    EXPECT_EQ(pw().Text2.text(), "abc");
    EXPECT_EQ(abc().pwSet, 0);
    EXPECT_TRUE(pw().isVisible());
    EXPECT_FALSE(abc().isVisible());
    EXPECT_EQ(pw().Label2.caption(), "Verify your Password");
    EXPECT_TRUE(pw().Command2.visible());
}

TEST_F(PasswordTest, OnceSetOnlyTheAlreadySetViewShows) {
    // With a password stored, the menu opens a view that only reports it; the hidden entry and
    // Submit must not be able to replace it.
    setPassword("kite");
    abc().MenuExitpw.click();
    EXPECT_TRUE(pw().isVisible());
    EXPECT_FALSE(abc().isVisible());
    EXPECT_EQ(pw().Label2.caption(), "A Password is Set");
    EXPECT_TRUE(pw().Label2.visible());
    EXPECT_FALSE(pw().Text1.visible());
    EXPECT_FALSE(pw().Label1.visible());
    EXPECT_FALSE(pw().Command2.visible());
    EXPECT_TRUE(pw().Command1.visible());
    // Typing into the hidden entry and clicking the hidden Submit is expected to change nothing.
    input::type(pw().Text1, "other");
    pw().Command2.click();
    EXPECT_EQ(abc().pwText.text(), "kite");

    pw().Command1.click();
    EXPECT_TRUE(abc().isVisible());
    EXPECT_FALSE(pw().isVisible());
    EXPECT_EQ(abc().pwText.text(), "kite");
    // Leaving through Go To ABCs keeps both the password and its set flag.
    EXPECT_EQ(abc().pwSet, -1);
}

TEST_F(PasswordTest, EntryAndVerifyTakeAtMostEightCharacters) {
    abc().MenuExitpw.click();
    // Ten letters are typed but eight are kept: both boxes stop at "abcdefgh", and the mirror
    // follows with the same eight.
    input::type(pw().Text1, "abcdefghij");
    input::type(pw().Text2, "abcdefghij");
    EXPECT_EQ(pw().Text1.text(), "abcdefgh");
    EXPECT_EQ(pw().Text2.text(), "abcdefgh");
    EXPECT_EQ(pw().Text3.text(), "abcdefgh");
    pw().Command2.click();
    EXPECT_EQ(abc().pwText.text(), "abcdefgh");
}

// Submit sees the entry as it was at its last key release: a change made some other way (a paste
// with the mouse) is not seen until a key is released in the box.
TEST_F(PasswordTest, MirrorFollowsTheEntryOnlyOnKeyRelease) {
    abc().MenuExitpw.click();
    // setText changes the entry without any key release, so the mirror is expected to stay empty.
    pw().Text1.setText("moo");
    EXPECT_TRUE(pw().Text3.text().isEmpty());
    input::type(pw().Text2, "moon");
    // Submit judges by the empty mirror, so, as with nothing typed, nothing is set; since the next
    // steps expect "moon", both boxes must keep their text.
    pw().Command2.click();
    EXPECT_EQ(abc().pwSet, 0) << "the entry was never released into the mirror";

    // Typing "n" after "moo" makes "moon"; its key release copies the entry into the mirror, which
    // now matches the verify box.
    input::type(pw().Text1, "n");
    EXPECT_EQ(pw().Text3.text(), "moon");
    pw().Command2.click();
    EXPECT_EQ(abc().pwText.text(), "moon");
}

TEST_F(PasswordTest, GatesCompareCaseSensitively) {
    setPassword("Teddy");
    requestPrinting();
    // "teddy" against the stored "Teddy" must fail the print gate and leave printing off.
    input::type(pw().Text1, "teddy");
    pw().Command2.click();
    EXPECT_FALSE(letter().menuPrint.enabled());
    EXPECT_FALSE(letter().ImagePrint.visible());

    requestPrinting();
    input::type(pw().Text1, "Teddy");
    pw().Command2.click();
    EXPECT_TRUE(letter().menuPrint.enabled());
    EXPECT_TRUE(letter().ImagePrint.visible());
}

// The key picture lives in the Letter Board's tool bar in help mode, one menu away from the child:
// it says that a password is set, and the password itself reaches neither the label nor its
// accessible name.
TEST_F(PasswordTest, KeyPictureSaysAPasswordIsSetButNeverWhichOne) {
    // The Help item turns on help mode, and the Letter Board's Show Tool Bar check brings up the
    // key picture.
    abc().MenuOptionsOn.click();
    abc().insthelp.click();
    letter().CheckTools.click();
    ASSERT_TRUE(letter().ImagePw.visible());
    // A caption is planted first, so the double click emptying the label while no password is set
    // can be seen.
    letter().LabelToolbar.setCaption("Print");
    letter().ImagePw.dblClick();
    EXPECT_TRUE(letter().LabelToolbar.caption().isEmpty()) << "no password: the label is emptied";

    // The Letter Board is left through Command1 before the password is set, and help mode is
    // entered again afterwards.
    letter().Command1.click();
    setPassword("Zebra9");
    abc().insthelp.click();
    letter().CheckTools.click();
    letter().ImagePw.dblClick();
    EXPECT_EQ(letter().LabelToolbar.caption(), "Password Set");
    // The label's accessible name and value are read directly, as a screen reader would get them.
    const QAccessibleInterface* label = QAccessible::queryAccessibleInterface(letter().LabelToolbar.widget());
    ASSERT_NE(label, nullptr);
    EXPECT_FALSE(label->text(QAccessible::Name).contains("Zebra9"));
    EXPECT_FALSE(label->text(QAccessible::Value).contains("Zebra9"));
}

// ---- The four gates, each as a parent meets it ----

// However the form comes up, the parent types the password straight away, without first clicking
// into the entry: the keyboard is at the entry each time the form asks for a password.
struct Asking {
    // Names the generated case; the instantiation's name generator returns it as it stands.
    const char* name;
    // Leaves the Password form up and asking by one route; it may ASSERT, which only returns from
    // the lambda.
    std::function<void(SettingsFixture&)> bringUp;
};

// Runs the same typing check once for each row of askings.
class TypingAtOnceTest : public SettingsFixture, public testing::WithParamInterface<Asking> {};

const Asking askings[] = {
    {"FirstShowing", [](SettingsFixture& f) { f.abc().MenuExitpw.click(); }},
    {"AfterSorryRetry",
     [](SettingsFixture& f) {
         f.abc().MenuExitpw.click();
         input::type(f.pw().Text1, "apple");
         input::type(f.pw().Text2, "pear");
         f.pw().Command2.click();
         // A fatal failure here only returns from this lambda; ASSERT_NO_FATAL_FAILURE in the test
         // turns it into a stop.
         ASSERT_EQ(f.pw().Label2.caption(), "Sorry Retry");
     }},
    {"ShownAgainAfterGoToAbcs",
     [](SettingsFixture& f) {
         f.abc().MenuExitpw.click();
         // Go To ABCs resets the form, so the second showing comes after a reset rather than on a
         // fresh form.
         f.pw().Command1.click();
         f.abc().MenuExitpw.click();
     }},
    {"FirstGate",
     [](SettingsFixture& f) {
         f.setPassword("owl");
         f.requestPrinting();
     }},
    {"GateAfterAWrongPassword",
     [](SettingsFixture& f) {
         f.setPassword("owl");
         f.requestVolume();
         input::type(f.pw().Text1, "cat");
         f.pw().Command2.click();
         // The wrong password leaves the gate, so asking again shows the form a second time.
         f.requestVolume();
     }},
    {"MouseGateAfterAnEmptySubmit",
     [](SettingsFixture& f) {
         f.setPassword("owl");
         f.requestMouse();
         // An empty Submit at the mouse gate returns to the Letter Board, whose Mouse menu then
         // asks again.
         f.pw().Command2.click();
         ASSERT_TRUE(f.letter().isVisible());
         f.letter().MenuMouseControl.click();
     }},
    {"ExitGateAfterAWrongPassword",
     [](SettingsFixture& f) {
         f.setPassword("owl");
         f.requestExit();
         input::type(f.pw().Text1, "cat");
         f.pw().Command2.click();
         // The wrong password returned to the ABCs board with the Goodbye button still showing, so
         // a new double click asks again.
         f.abc().Goodbye.dblClick();
     }},
};

TEST_P(TypingAtOnceTest, KeysGoToTheEntry) {
    // A fatal failure inside bringUp stops the test here instead of typing into a form that never
    // came up.
    ASSERT_NO_FATAL_FAILURE(GetParam().bringUp(*this));
    ASSERT_TRUE(pw().isFront());
    ASSERT_TRUE(pw().Text1.text().isEmpty());
    // Keys go to the form rather than to the entry box, so they reach the entry only if the form
    // put the keyboard there.
    input::key(&pw(), Qt::Key_K, "k");
    input::key(&pw(), Qt::Key_O, "o");
    EXPECT_EQ(pw().Text1.text(), "ko");
    EXPECT_EQ(pw().Text3.text(), "ko") << "each key's release reaches the entry too";
}

INSTANTIATE_TEST_SUITE_P(EveryWayTheFormAsks, TypingAtOnceTest, testing::ValuesIn(askings),
                         [](const testing::TestParamInfo<Asking>& param) { return std::string(param.param.name); });

struct Gate {
    const char* name;
    // Caption the Password form must show in Label1 when this gate asks.
    const char* prompt;
    std::function<void(SettingsFixture&)> request;
    // True once the gate's action has happened, judged by what it changes on the boards.
    std::function<bool(SettingsFixture&)> actionDone;
    // Where the form returns after a right or wrong password: the Letter Board for the mouse gate,
    // the ABCs board for the others.
    bool returnsToLetterBoard;
};

class GateTest : public SettingsFixture, public testing::WithParamInterface<Gate> {
protected:
    void request() { GetParam().request(*this); }
    bool actionDone() { return GetParam().actionDone(*this); }
    // Sets the password, then asks, and asserts the one-box gate view: the gate's prompt, no
    // verify box, an enabled entry and the ABCs board hidden.
    void requestWithPassword(const QString& password) {
        setPassword(password);
        request();
        ASSERT_TRUE(pw().isVisible());
        ASSERT_FALSE(abc().isVisible());
        ASSERT_EQ(pw().Label1.caption(), GetParam().prompt);
        ASSERT_FALSE(pw().Text2.visible());
        ASSERT_TRUE(pw().Text1.enabled());
    }
    // Exactly one board shows once the form closes: the Letter Board or the ABCs board.
    void expectFormClosedTo(bool letterBoard) {
        EXPECT_FALSE(pw().isVisible());
        EXPECT_EQ(letter().isVisible(), letterBoard);
        EXPECT_EQ(abc().isVisible(), !letterBoard);
    }
};

const Gate gates[] = {
    {"Print", Form10::printPrompt, [](SettingsFixture& f) { f.requestPrinting(); },
     [](SettingsFixture& f) { return f.letter().menuPrint.enabled() && f.letter().ImagePrint.visible(); }, false},
    {"Volume", Form10::volumePrompt, [](SettingsFixture& f) { f.requestVolume(); },
     [](SettingsFixture& f) { return f.abc().volume.visible() && f.abc().Label6.visible(); }, false},
    // Offscreen there is no desktop to start the mouse settings on: the launch happens but starts
    // nothing (MouseAppid stays 0); a passed gate shows in the submitted text being used up. An
    // empty entry leaves that text as empty as a pass does: the desktop tests tell those apart.
    {"Mouse", Form10::mousePrompt, [](SettingsFixture& f) { f.requestMouse(); },
     [](SettingsFixture& f) {
         return f.module().MouseAppid == 0 && f.abc().checkPwtext.isEmpty() && f.letter().isVisible() &&
                !f.pw().isVisible();
     },
     true},
    {"Exit", Form10::exitPrompt, [](SettingsFixture& f) { f.requestExit(); },
     [](SettingsFixture&) { return platform::Runtime::endRequested(); }, false},
};

// Lets gtest print a gate parameter as its name rather than as a dump of the struct's bytes.
void PrintTo(const Gate& gate, std::ostream* os) {
    *os << gate.name;
}

TEST_P(GateTest, RightPasswordPerformsTheAction) {
    ASSERT_NO_FATAL_FAILURE(requestWithPassword("Bear3"));
    // Asking alone must not have performed the action.
    EXPECT_FALSE(actionDone());
    input::type(pw().Text1, "Bear3");
    pw().Command2.click();
    EXPECT_TRUE(actionDone());
    expectFormClosedTo(GetParam().returnsToLetterBoard);
    if (QString(GetParam().prompt) != Form10::exitPrompt) { // the goodbye closes the form instead
        EXPECT_TRUE(pw().Text1.text().isEmpty());
        EXPECT_TRUE(pw().Text3.text().isEmpty());
        EXPECT_TRUE(abc().checkPwtext.isEmpty());
    }
}

// The rejected "Bear4" stays in checkPwtext while both boxes are emptied, and no message box
// appears.
TEST_P(GateTest, WrongPasswordSilentlyReturns) {
    ASSERT_NO_FATAL_FAILURE(requestWithPassword("Bear3"));
    input::type(pw().Text1, "Bear4");
    pw().Command2.click();
    EXPECT_FALSE(actionDone());
    expectFormClosedTo(GetParam().returnsToLetterBoard);
    EXPECT_TRUE(pw().Text1.text().isEmpty());
    EXPECT_TRUE(pw().Text3.text().isEmpty());
    EXPECT_EQ(abc().checkPwtext, "Bear4");
    EXPECT_TRUE(platform::MessageBox::captured().isEmpty());
    EXPECT_EQ(pw().Label1.caption(), GetParam().prompt) << "the prompt stays until the next gate or reset";
}

// Only the mouse gate's action cannot be ruled out here: offscreen, its check reads the same after
// an empty entry as after a pass.
TEST_P(GateTest, EmptyEntryLeavesTheGate) {
    ASSERT_NO_FATAL_FAILURE(requestWithPassword("Bear3"));
    pw().Command2.click();
    if (!GetParam().returnsToLetterBoard) {
        EXPECT_FALSE(actionDone());
    }
    expectFormClosedTo(GetParam().returnsToLetterBoard);
    // The mouse gate keeps its prompt after an empty Submit, while the others reset the form as Go
    // To ABCs would.
    if (GetParam().returnsToLetterBoard) {
        EXPECT_EQ(pw().Label1.caption(), GetParam().prompt);
    } else {
        EXPECT_EQ(pw().Label1.caption(), "Type in Password") << "the other gates act as Go To ABCs";
        EXPECT_FALSE(pw().Label2.visible());
    }
}

// Even with the right password typed, Go To ABCs returns to the ABCs board for every gate, the
// mouse gate included, without the action.
TEST_P(GateTest, GoToAbcsLeavesTheGateWithoutTheAction) {
    ASSERT_NO_FATAL_FAILURE(requestWithPassword("Bear3"));
    input::type(pw().Text1, "Bear3");
    pw().Command1.click();
    EXPECT_FALSE(actionDone());
    expectFormClosedTo(false);
    EXPECT_FALSE(letter().menuMouse.visible());
}

// With no password stored, asking is the action itself and the form never shows.
TEST_P(GateTest, WithoutAPasswordTheActionRunsAtOnce) {
    request();
    EXPECT_FALSE(pw().isVisible());
    EXPECT_TRUE(actionDone());
}

// Names each generated case by its gate, as in
// FourGates/GateTest.RightPasswordPerformsTheAction/Print.
INSTANTIATE_TEST_SUITE_P(FourGates, GateTest, testing::ValuesIn(gates),
                         [](const testing::TestParamInfo<Gate>& param) { return std::string(param.param.name); });

} // namespace
