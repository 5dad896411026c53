// SPDX-License-Identifier: GPL-3.0-or-later
#include "AbcBoardFixture.h"

#include "Input.h"
#include "platform/Colors.h"

using namespace platform::colors;
using platform::Label;
using platform::MediaDevice;

namespace {

// One key's expectations. key and device are member pointers into Form1, so a single table can
// drive the loop against whichever board is live.
struct KeyCase {
    // The letter or number label the child clicks.
    Label Form1::*key;
    const char* caption;
    // left and top are compared as the label reports them, in the board's own units.
    int left;
    int top;
    platform::OleColor back;
    // The sound device that click must start, and no other.
    MediaDevice Form1::*device;
    // The expected big-label text keeps a trailing space: "A a " for letters and "1 " for digits.
    const char* bigLabel;
};

// The keys as the child sees them: where each sits, its colour, what it says and shows.
const KeyCase keyCases[] = {
    {&Form1::A, "A", 1080, 1560, green, &Form1::MMControl1, "A a "},
    {&Form1::B, "B", 1920, 1560, yellow, &Form1::MMControl2, "B b "},
    {&Form1::C, "C", 2760, 1560, cyan, &Form1::MMControl3, "C c "},
    {&Form1::D, "D", 3600, 1560, red, &Form1::MMControl4, "D d "},
    {&Form1::E, "E", 4440, 1560, magenta, &Form1::MMControl5, "E e "},
    {&Form1::F, "F", 5280, 1560, green, &Form1::MMControl6, "F f "},
    {&Form1::G, "G", 6120, 1560, yellow, &Form1::MMControl7, "G g "},
    {&Form1::H, "H", 6960, 1560, cyan, &Form1::MMControl8, "H h "},
    {&Form1::I, "I", 7800, 1560, red, &Form1::MMControl9, "I i "},
    {&Form1::J, "J", 1080, 2400, magenta, &Form1::MMControl10, "J j "},
    {&Form1::K, "K", 1920, 2400, green, &Form1::MMControl11, "K k "},
    {&Form1::L, "L", 2760, 2400, yellow, &Form1::MMControl12, "L l "},
    {&Form1::M, "M", 3600, 2400, cyan, &Form1::MMControl13, "M m "},
    {&Form1::N, "N", 4440, 2400, red, &Form1::MMControl14, "N n "},
    {&Form1::O, "O", 5280, 2400, magenta, &Form1::MMControl15, "O o "},
    {&Form1::P, "P", 6120, 2400, green, &Form1::MMControl16, "P p "},
    {&Form1::Q, "Q", 6960, 2400, yellow, &Form1::MMControl17, "Q q "},
    {&Form1::R, "R", 7800, 2400, cyan, &Form1::MMControl18, "R r "},
    {&Form1::S, "S", 1560, 3240, red, &Form1::MMControl19, "S s "},
    {&Form1::T, "T", 2400, 3240, magenta, &Form1::MMControl20, "T t "},
    {&Form1::U, "U", 3240, 3240, green, &Form1::MMControl21, "U u "},
    {&Form1::V, "V", 4080, 3240, yellow, &Form1::MMControl22, "V v "},
    {&Form1::W, "W", 4920, 3240, cyan, &Form1::MMControl23, "W w "},
    {&Form1::X, "X", 5760, 3240, red, &Form1::MMControl24, "X x "},
    {&Form1::Y, "Y", 6600, 3240, magenta, &Form1::MMControl25, "Y y "},
    {&Form1::Z, "Z", 7440, 3240, green, &Form1::MMControl26, "Z z "},
    {&Form1::C1, "1", 720, 4080, yellow, &Form1::MMControl31, "1 "},
    {&Form1::C2, "2", 1560, 4080, cyan, &Form1::MMControl32, "2 "},
    {&Form1::C3, "3", 2400, 4080, red, &Form1::MMControl33, "3 "},
    {&Form1::C4, "4", 3240, 4080, magenta, &Form1::MMControl34, "4 "},
    {&Form1::C5, "5", 4080, 4080, green, &Form1::MMControl35, "5 "},
    {&Form1::C6, "6", 4920, 4080, yellow, &Form1::MMControl36, "6 "},
    {&Form1::C7, "7", 5760, 4080, cyan, &Form1::MMControl37, "7 "},
    {&Form1::C8, "8", 6600, 4080, red, &Form1::MMControl38, "8 "},
    {&Form1::C9, "9", 7440, 4080, yellow, &Form1::MMControl39, "9 "},
    {&Form1::C10, "10", 8280, 4080, green, &Form1::MMControl30, "10 "},
};

} // namespace

TEST_F(AbcBoardFixture, EveryKeySitsInItsPlaceSpeaksAndShowsItsText) {
    for (const KeyCase& c : keyCases) {
        // Dereferencing the member pointers on board() reaches this test's own Form1 instance.
        Label& key = board().*c.key;
        MediaDevice& device = board().*c.device;
        // Every failure in this pass is tagged with the key's caption, so a failure names the key.
        SCOPED_TRACE(c.caption);
        EXPECT_EQ(key.caption(), c.caption);
        EXPECT_EQ(key.left(), c.left);
        EXPECT_EQ(key.top(), c.top);
        // Every key is the same 615 by 615 square; only position, colour, text and sound differ.
        EXPECT_EQ(key.width(), 615);
        EXPECT_EQ(key.height(), 615);
        EXPECT_EQ(key.backColor(), c.back);
        EXPECT_EQ(key.foreColor(), black);
        EXPECT_EQ(key.fontName(), "Arial");
        EXPECT_EQ(key.fontSize(), 24);

        // The teddy is reset first, so the TEDDY.ICO check below proves this click loaded it and
        // not an earlier one.
        resetTeddy();
        const int plays = device.playsStarted();
        // Both counts are taken before the click. Afterwards exactly one more for the device and
        // one more in all means no other device started.
        const int allPlays = allPlaysStarted();
        key.click();
        EXPECT_TRUE(board().Image1.pictureFile().endsWith("TEDDY.ICO"));
        EXPECT_EQ(device.playsStarted(), plays + 1);
        EXPECT_EQ(allPlaysStarted(), allPlays + 1) << "another device played too";
        // PlayFromStart sends "prev" after "play", which is what leaves the device back at its
        // start.
        EXPECT_TRUE(device.atStart()) << "the next click would not start from the beginning";
        EXPECT_EQ(board().Label1.caption(), c.bigLabel);
    }
}

namespace {

using ControlOf = std::function<platform::Control&(Form1&)>;

// A place the child may click that is not a key, with the teddy picture, sound and label text it
// must answer with.
struct AnswerCase {
    const char* name;
    // The empty std::function tests false at the branch below, which makes the test click the
    // board itself.
    ControlOf control; // empty for the board itself
    const char* teddy;
    MediaDevice Form1::*device;
    const char* bigLabel;
};

// The teddy answers with TEDBYE.ICO, MMControl29 and "Hi ". The board and every other listed place
// answer with TEDHONO.ICO and MMControl42 and clear the label.
const AnswerCase answerCases[] = {
    {"the teddy", [](Form1& b) -> platform::Control& { return b.Image1; }, "TEDBYE.ICO", &Form1::MMControl29, "Hi "},
    {"the board", {}, "TEDHONO.ICO", &Form1::MMControl42, ""},
    {"Label1", [](Form1& b) -> platform::Control& { return b.Label1; }, "TEDHONO.ICO", &Form1::MMControl42, ""},
    {"Label3", [](Form1& b) -> platform::Control& { return b.Label3; }, "TEDHONO.ICO", &Form1::MMControl42, ""},
    {"Label4", [](Form1& b) -> platform::Control& { return b.Label4; }, "TEDHONO.ICO", &Form1::MMControl42, ""},
    {"Label5", [](Form1& b) -> platform::Control& { return b.Label5; }, "TEDHONO.ICO", &Form1::MMControl42, ""},
    {"Label6", [](Form1& b) -> platform::Control& { return b.Label6; }, "TEDHONO.ICO", &Form1::MMControl42, ""},
    {"Label10", [](Form1& b) -> platform::Control& { return b.Label10; }, "TEDHONO.ICO", &Form1::MMControl42, ""},
    {"Picture1", [](Form1& b) -> platform::Control& { return b.Picture1; }, "TEDHONO.ICO", &Form1::MMControl42, ""},
    {"Picture2", [](Form1& b) -> platform::Control& { return b.Picture2; }, "TEDHONO.ICO", &Form1::MMControl42, ""},
};

} // namespace

// Every click of a small child gets an answer: the teddy says hello, anything else clicks.
TEST_F(AbcBoardFixture, TheTeddyAndEveryPlainPlaceAnswerAClick) {
    for (const AnswerCase& c : answerCases) {
        SCOPED_TRACE(c.name);
        MediaDevice& device = board().*c.device;
        resetTeddy();
        // A known caption first, so an expected "" shows the click really cleared the label.
        board().Label1.setCaption("before");
        const int plays = device.playsStarted();
        const int allPlays = allPlaysStarted();
        if (c.control) {
            platform::Control& control = c.control(board());
            // Some of these controls start hidden, so each is shown before it is clicked.
            control.setVisible(true); // the recorder and volume captions are shown by the parent's settings
            control.click();
        } else {
            // The board case clicks the form itself at (300, 3000).
            input::clickAt(board(), 300, 3000);
        }
        // The full picture path is printed on failure, since endsWith alone would not show what
        // was loaded.
        EXPECT_TRUE(board().Image1.pictureFile().endsWith(c.teddy)) << board().Image1.pictureFile().toStdString();
        EXPECT_EQ(device.playsStarted(), plays + 1);
        EXPECT_EQ(allPlaysStarted(), allPlays + 1) << "another device played too";
        EXPECT_EQ(board().Label1.caption(), c.bigLabel);
    }
}

// The big label starts as "ABCs" at (4545, 4860) in 36 point.
TEST_F(AbcBoardFixture, TheBigLabelGrowsWithItsTextAndStartsWithAbcs) {
    Form1& b = board();
    EXPECT_EQ(b.Label1.caption(), "ABCs");
    EXPECT_EQ(b.Label1.left(), 4545);
    EXPECT_EQ(b.Label1.top(), 4860);
    EXPECT_EQ(b.Label1.fontSize(), 36);
    b.C1.click();
    // The width after "1 " is taken so a longer caption can be compared with it.
    const int narrow = b.Label1.width();
    b.W.click();
    // The label grows with "W w " while its left edge stays at 4545, so it grows to the right.
    EXPECT_GT(b.Label1.width(), narrow);
    EXPECT_EQ(b.Label1.left(), 4545);
}

// A second click on K counts as a second start and leaves the device at its start again. Clicking
// L then starts a second device without stopping K, so both play at once.
TEST_F(AbcBoardFixture, AKeyClickedTwiceStartsFromTheBeginningAndTwoKeysMaySoundAtOnce) {
    Form1& b = board();
    b.K.click();
    b.K.click();
    EXPECT_EQ(b.MMControl11.playsStarted(), 2);
    EXPECT_TRUE(b.MMControl11.atStart());
    b.L.click();
    EXPECT_TRUE(b.MMControl11.isPlaying()) << "the first letter was cut off";
    EXPECT_TRUE(b.MMControl12.isPlaying());
    EXPECT_EQ(b.Label1.caption(), "L l ");
    // The teddy's answer replaces the last letter's caption.
    b.Image1.click();
    EXPECT_EQ(b.Label1.caption(), "Hi ");
}

namespace {
class NoClickSoundFixture : public AbcBoardFixture {
protected:
    // QString::compare returns 0 only on a match, so this returns false just for "hono.WAV" in any
    // case. The classroom is thus given every file but the click sound.
    bool wantsMediaFile(const QString& name) const override { return name.compare("hono.WAV", Qt::CaseInsensitive); }
};
} // namespace

TEST_F(NoClickSoundFixture, WithoutTheClickSoundABoardClickStillAnswersSilently) {
    // With its file withheld, MMControl42 is never opened. The click still changes the picture and
    // clears the label but starts no sound, and other keys still play.
    EXPECT_FALSE(board().MMControl42.isOpen());
    input::clickAt(board(), 300, 3000);
    EXPECT_TRUE(board().Image1.pictureFile().endsWith("TEDHONO.ICO"));
    EXPECT_EQ(board().Label1.caption(), "");
    EXPECT_EQ(board().MMControl42.playsStarted(), 0);
    board().H.click();
    EXPECT_EQ(board().MMControl8.playsStarted(), 1);
}

// The three steps stand alone: with no pictures and no sounds the label still answers.
TEST_F(EmptyClassroomFixture, KeysStillShowTheirTextWithoutPicturesOrSounds) {
    // This fixture's classroom has neither pictures nor sounds, so only the label step of a click
    // can show.
    Form1& b = room().form1();
    const QPixmap builtIn = b.Image1.picture();
    b.Q.click();
    EXPECT_EQ(b.Label1.caption(), "Q q ");
    EXPECT_EQ(b.MMControl17.playsStarted(), 0);
    // No file was loaded, yet the image keeps a non-null picture.
    EXPECT_TRUE(b.Image1.pictureFile().isEmpty());
    EXPECT_FALSE(b.Image1.picture().isNull()) << "the built-in teddy stays";
    b.C10.click();
    EXPECT_EQ(b.Label1.caption(), "10 ");
}
