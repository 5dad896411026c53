// SPDX-License-Identifier: GPL-3.0-or-later
#include "AbcBoardFixture.h"
#include "Input.h"

using platform::MediaDevice;

namespace {

// Checks what each typed character does to the alphabet board: letters and digits (and the shifted
// digit keys) start one play on their own media device and show a caption, while every other
// character is removed without any sound. The table pairs each character with a pointer to the
// member device that should play and the big label it should show, and a single test walks it,
// snapshotting play counts before typing and comparing the deltas after. The remaining tests cover
// where the focus goes, how the case menus change only the key captions, and every printable ASCII
// character leaving the box empty.
struct TypedCase {
    const char* typed;
    MediaDevice Form1::*device; // null when the character is removed silently
    const char* bigLabel;       // null when the big label keeps what it showed
};

const TypedCase typedCases[] = {
    // Letters in both cases speak the letter and show both cases, with no blank at the end.
    {"a", &Form1::MMControl1, "A a"},
    {"A", &Form1::MMControl1, "A a"},
    {"m", &Form1::MMControl13, "M m"},
    {"Z", &Form1::MMControl26, "Z z"},
    // Digits and the shifted digit keys speak the digit alone.
    {"0", &Form1::MMControl40, "0"},
    {"1", &Form1::MMControl31, "1"},
    {"!", &Form1::MMControl31, "1"},
    {"2", &Form1::MMControl32, "2"},
    {"@", &Form1::MMControl32, "2"},
    {"#", &Form1::MMControl33, "3"},
    {"$", &Form1::MMControl34, "4"},
    {"%", &Form1::MMControl35, "5"},
    {"^", &Form1::MMControl36, "6"},
    {"&", &Form1::MMControl37, "7"},
    {"8", &Form1::MMControl38, "8"},
    {"*", &Form1::MMControl38, "8"},
    {"9", &Form1::MMControl39, "9"},
    {"(", &Form1::MMControl39, "9"},
    // Everything else goes away without a sound.
    {")", nullptr, nullptr},
    {" ", nullptr, nullptr},
    {"{", nullptr, nullptr},
    {"~", nullptr, nullptr},
    {":", nullptr, nullptr},
    {"[", nullptr, nullptr},
    {"\\", nullptr, nullptr},
    {"?", nullptr, nullptr},
    {"-", nullptr, nullptr},
    {"\xc3\xa9", nullptr, nullptr}, // e with an acute accent, above "z"
};

} // namespace

TEST_F(AbcBoardFixture, TypedCharactersAreSpokenShownAndClearedOrRemovedSilently) {
    for (const TypedCase& c : typedCases) {
        const QString typed = QString::fromUtf8(c.typed);
        SCOPED_TRACE(typed.toStdString());
        resetTeddy();
        board().Label1.setCaption("before");
        // The device's count is read before typing so the check can look for exactly one new play;
        // with no device it stays 0 and is never checked.
        const int plays = c.device ? (board().*c.device).playsStarted() : 0;
        const int allPlays = allPlaysStarted();

        input::type(board().Text1, typed);

        EXPECT_TRUE(board().Image1.pictureFile().endsWith("TEDDY.ICO"));
        // "before" was set just above, so a null bigLabel proves the caption was left untouched.
        EXPECT_EQ(board().Label1.caption(), c.bigLabel ? c.bigLabel : "before");
        if (c.device) {
            EXPECT_EQ((board().*c.device).playsStarted(), plays + 1);
        }
        // The total across all devices must rise by exactly one for a sounding character and by
        // zero otherwise, so no second device may sound alongside the expected one.
        EXPECT_EQ(allPlaysStarted(), allPlays + (c.device ? 1 : 0));
        EXPECT_TRUE(board().Text1.text().isEmpty());
        EXPECT_TRUE(board().Text1.hasFocus());
    }
}

TEST_F(AbcBoardFixture, TheTypingBoxHasTheFocusFromTheStartAndKeysOnTheBoardLandInIt) {
    EXPECT_TRUE(board().Text1.hasFocus());
    // "K" is typed first and then "a", so each device plays once and the label keeps only the last
    // caption.
    input::typeKeys(board(), "Ka");
    EXPECT_EQ(board().Label1.caption(), "A a");
    EXPECT_EQ(board().MMControl11.playsStarted(), 1);
    EXPECT_EQ(board().MMControl1.playsStarted(), 1);
    EXPECT_TRUE(board().Text1.text().isEmpty());
}

TEST_F(AbcBoardFixture, TheContextMenuKeyTakesTheFocusAwayAndTheNextKeyBringsItBack) {
    input::pressKey(board(), Qt::Key_Menu);
    EXPECT_FALSE(board().Text1.hasFocus());
    // Shift types nothing, yet pressing it is enough to bring the focus back before the "c" that
    // follows.
    input::pressKey(board(), Qt::Key_Shift);
    EXPECT_TRUE(board().Text1.hasFocus());
    input::typeKeys(board(), "c");
    EXPECT_EQ(board().Label1.caption(), "C c");
    EXPECT_EQ(board().MMControl3.playsStarted(), 1);
}

TEST_F(AbcBoardFixture, CaseMenusChangeOnlyTheKeyCaptions) {
    Form1& b = board();
    b.MenufontLower.click();
    // The lower-case menu sets lowerCase to -1 and upperCase to 0, and the upper-case menu further
    // down swaps the two values.
    EXPECT_EQ(b.lowerCase, -1);
    EXPECT_EQ(b.upperCase, 0);
    for (int i = 0; i < 26; ++i)
        EXPECT_EQ(b.letterKeys()[static_cast<size_t>(i)]->caption(), QString(QChar(u'a' + i)));
    EXPECT_EQ(b.Label1.caption(), "ABCs");
    // The big label and the number key keep their text: only the 26 letter keys change.
    EXPECT_EQ(b.C10.caption(), "10");

    b.A.click();
    // A clicked key leaves a trailing blank ("A a "), while the typed "q" shows "Q q" without one.
    EXPECT_EQ(b.Label1.caption(), "A a ");
    input::type(b.Text1, "q");
    EXPECT_EQ(b.Label1.caption(), "Q q");

    b.MenufontUpper.click();
    EXPECT_EQ(b.lowerCase, 0);
    EXPECT_EQ(b.upperCase, -1);
    for (int i = 0; i < 26; ++i)
        EXPECT_EQ(b.letterKeys()[static_cast<size_t>(i)]->caption(), QString(QChar(u'A' + i)));
    // Switching the key case leaves the big label on the last caption shown.
    EXPECT_EQ(b.Label1.caption(), "Q q");
}

// Whatever a keyboard types, nothing stays in the one-character box to block the next key.
TEST_F(AbcBoardFixture, EveryPrintableCharacterLeavesTheBoxEmptyAndOnlyLettersAndDigitsSound) {
    // The shifted digits "!" through "(" sound, but ")" is not here: it is the one shifted digit
    // key that stays silent.
    const QString sounding = QStringLiteral("0123456789!@#$%^&*(abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
    // 0x20 to 0x7E runs from the space to the tilde, which covers every printable ASCII character;
    // 0x7F is excluded.
    for (char16_t code = 0x20; code < 0x7F; ++code) {
        const QString typed(QChar{code});
        SCOPED_TRACE(typed.toStdString());
        const int allPlays = allPlaysStarted();
        input::type(board().Text1, typed);
        EXPECT_TRUE(board().Text1.text().isEmpty());
        EXPECT_EQ(allPlaysStarted(), allPlays + (sounding.contains(typed) ? 1 : 0));
    }
}
