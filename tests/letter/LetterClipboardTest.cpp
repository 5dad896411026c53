// SPDX-License-Identifier: GPL-3.0-or-later
// Copy, cut and paste through the system clipboard, from the Edit menu and from the tool bar.
#include "LetterFixtures.h"

#include "Input.h"
#include "platform/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <functional>
#include <tuple>

// The parameter picks the route for every command: false clicks the Edit menu items and true
// clicks the tool bar pictures, so each test below runs once per route.
class LetterClipboardTest : public WritingModeTest, public ::testing::WithParamInterface<bool> {
protected:
    bool fromToolBar() const { return GetParam(); }
    void SetUp() override {
        WritingModeTest::SetUp();
        // On the tool bar route CheckTools is ticked before any test body runs, because the Image
        // pictures only show once the tool bar is open.
        if (fromToolBar())
            board().CheckTools.click();
    }
    void copy() { fromToolBar() ? board().ImageCopy.click() : board().menuCopy.click(); }
    void cut() { fromToolBar() ? board().ImageCut.click() : board().menuCut.click(); }
    void paste() { fromToolBar() ? board().ImagePaste.click() : board().menuPaste.click(); }
    // A length of zero only places the caret at start, so a paste there inserts and a copy or cut
    // has nothing to take.
    void select(int start, int length) {
        board().Text1.setSelStart(start);
        board().Text1.setSelLength(length);
    }
};

// Trace: in "Hello Granny", (6, 6) covers "Granny", and copy leaves the letter alone. Then (0, 6)
// covers "Hello ", and cut leaves "Granny". The caret at 6 is the end, so paste gives "GrannyHello
// ". Each of the three commands dings once.
TEST_P(LetterClipboardTest, CopyCutAndPasteMoveTheSelectionAndDing) {
    ReadMe& b = board();
    input::type(b.Text1, "Hello Granny");
    select(6, 6);
    copy();
    EXPECT_EQ(platform::clipboard::text(), "Granny");
    EXPECT_EQ(b.Text1.text(), "Hello Granny");
    select(0, 6);
    cut();
    EXPECT_EQ(platform::clipboard::text(), "Hello ");
    EXPECT_EQ(b.Text1.text(), "Granny");
    select(6, 0);
    paste();
    EXPECT_EQ(b.Text1.text(), "GrannyHello ");
    EXPECT_EQ(dings(), 3);
}

// Before each round the clipboard holds old text, and both an empty copy and an empty cut replace
// it with empty text instead of leaving it. The letter stays "Hi", and each round still dings, two
// in all.
TEST_P(LetterClipboardTest, CopyOrCutWithNothingSelectedLeavesEmptyText) {
    input::type(board().Text1, "Hi");
    for (int round = 0; round < 2; ++round) {
        platform::clipboard::setText("something old");
        select(1, 0);
        round == 0 ? copy() : cut();
        EXPECT_EQ(platform::clipboard::text(), "") << round;
        EXPECT_EQ(board().Text1.text(), "Hi") << round;
    }
    EXPECT_EQ(dings(), 2);
}

// The limit is 3028 characters. With 3020 already there, only 8 of the 10 pasted characters fit,
// so the letter ends in "01234567" and the paste still dings once.
TEST_P(LetterClipboardTest, PasteFillsTheLetterOnlyUpToItsLimit) {
    ReadMe& b = board();
    b.Text1.setText(QString(3020, 'a'));
    platform::clipboard::setText("0123456789");
    select(3020, 0);
    paste();
    EXPECT_EQ(b.Text1.text().size(), 3028);
    EXPECT_TRUE(b.Text1.text().endsWith("01234567"));
    EXPECT_EQ(dings(), 1);
}

// The name generator turns the bool into readable suffixes, so failures show EditMenu or ToolBar
// instead of 0 or 1.
INSTANTIATE_TEST_SUITE_P(MenuAndToolBar, LetterClipboardTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& way) {
                             return std::string(way.param ? "ToolBar" : "EditMenu");
                         });

// Something a program before the classroom left on the clipboard.
class StaleClipboardTest : public WritingModeTest {
protected:
    // The stale text goes in before the base SetUp opens the board, so it is already there when
    // the board opens.
    void SetUp() override {
        platform::clipboard::setText("left by another program");
        WritingModeTest::SetUp();
    }
};

// Without a copy from the classroom, the menu paste leaves "Hi" unchanged.
TEST_F(StaleClipboardTest, PasteBeforeAnyCopyInsertsNothing) {
    input::type(board().Text1, "Hi");
    board().menuPaste.click();
    EXPECT_EQ(board().Text1.text(), "Hi");
    EXPECT_EQ(dings(), 1) << "the paste still dings";
}

// The editing keys a child finds on the keyboard paste through the toolkit, not through the board's
// menu. The board empties the clipboard as it opens, so an empty clipboard is the usual state there,
// and a clipboard may also hold only a picture or only rich text.
struct KeyPaste {
    const char* name;
    int key;
    Qt::KeyboardModifiers modifiers;
};

struct ClipboardHolds {
    const char* name;
    std::function<QMimeData*()> make; // nullptr: the clipboard as the board left it
    // The text expected to land after "Hi "; it is empty for every content that carries no plain
    // text.
    QString pasted;
};

// Combine pairs each key with each clipboard content, which gives 2 × 4 = 8 cases.
class PasteKeysTest : public WritingModeTest,
                      public ::testing::WithParamInterface<std::tuple<KeyPaste, ClipboardHolds>> {};

TEST_P(PasteKeysTest, TakeOnlyTextAndNeverCrash) {
    const auto& [paste, holds] = GetParam();
    ReadMe& b = board();
    input::type(b.Text1, "Hi ");
    // When make is empty, the clipboard is left as the board left it on opening. Otherwise
    // QClipboard takes ownership of the new QMimeData, so the test never deletes it.
    if (holds.make)
        QGuiApplication::clipboard()->setMimeData(holds.make());
    // The key goes straight to the text widget, so the toolkit's own paste handles it and the
    // board's paste command is never involved.
    input::key(b.Text1.widget(), paste.key, {}, 200, paste.modifiers);
    EXPECT_EQ(b.Text1.text(), "Hi " + holds.pasted);
    // Typing afterwards shows that the paste left the text control still editable.
    input::type(b.Text1, "!");
    EXPECT_EQ(b.Text1.text(), "Hi " + holds.pasted + "!") << "the letter still takes keys";
}

INSTANTIATE_TEST_SUITE_P(
    KeysAndContents, PasteKeysTest,
    ::testing::Combine(::testing::Values(KeyPaste{"CtrlV", Qt::Key_V, Qt::ControlModifier},
                                         KeyPaste{"ShiftInsert", Qt::Key_Insert, Qt::ShiftModifier}),
                       ::testing::Values(ClipboardHolds{"Emptied", nullptr, {}},
                                         ClipboardHolds{"NoFormatAtAll", [] { return new QMimeData; }, {}},
                                         ClipboardHolds{"OnlyAPicture",
                                                        [] {
                                                            // A clipboard with only a 4 × 4 image and no text
                                                            // format pastes nothing.
                                                            auto* data = new QMimeData;
                                                            data->setImageData(QImage(4, 4, QImage::Format_RGB32));
                                                            return data;
                                                        },
                                                        {}},
                                         ClipboardHolds{"RichTextAndItsText",
                                                        [] {
                                                            // Both HTML and plain text are offered; only the
                                                            // plain "Granny" is expected, with no markup or
                                                            // bold.
                                                            auto* data = new QMimeData;
                                                            data->setHtml("<b>Granny</b>");
                                                            data->setText("Granny");
                                                            return data;
                                                        },
                                                        "Granny"})),
    [](const auto& way) { return std::string(std::get<0>(way.param).name) + "_" + std::get<1>(way.param).name; });
