// SPDX-License-Identifier: GPL-3.0-or-later
// The Letter Board's two modes: the child's letter and the parent's help reader.
#include "LetterFixtures.h"

#include "Input.h"
#include "letter/FontList.h"
#include "platform/Label.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <algorithm>

namespace {

// This is the family the font system actually resolves, which can differ from the requested name.
// The tests use it to check which face a name such as "MS Sans Serif" is really drawn with.
QString resolvedFamily(const platform::Control& control) {
    return QFontInfo(control.widget()->font()).family();
}

// Whether the picture on screen has the hover outline (the middle of its left edge is dark; the
// pictures themselves keep clear of their edges).
bool outlined(const platform::Image& picture) {
    // An empty grab means nothing could be drawn, and it counts as no outline.
    const QImage shot = picture.widget()->grab().toImage();
    if (shot.isNull())
        return false;
    // The outline test needs both conditions: a gray level under 64 and a non-zero alpha. A
    // transparent black edge pixel therefore does not count.
    const QRgb edge = shot.pixel(0, shot.height() / 2);
    return qGray(edge) < 64 && qAlpha(edge) > 0;
}

} // namespace

// A first writing visit sets writeNow to 1 on both boards and WriteFlag to -1. The text is
// editable with a 3028-character limit and has focus. The letter buttons show while the tool bar,
// password picture and print stay off. The font is "MS Sans Serif" 18, drawn as Liberation Sans.
TEST_F(WritingModeTest, OpensEditableWithTheLetterButtonsAndTheFirstVisitFont) {
    ReadMe& b = board();
    EXPECT_TRUE(b.isVisible());
    EXPECT_FALSE(room().form1().isVisible());
    EXPECT_EQ(b.writeNow, 1);
    EXPECT_EQ(room().form1().writeNow, 1);
    EXPECT_EQ(b.WriteFlag, -1);
    EXPECT_FALSE(b.Text1.locked());
    EXPECT_EQ(b.Text1.maxLength(), 3028);
    EXPECT_TRUE(b.Text1.hasFocus());
    for (const platform::Control* shown : Controls{&b.Command1, &b.ClearMe, &b.SaveRM, &b.OldRM, &b.CheckTools})
        EXPECT_TRUE(shown->visible());
    EXPECT_FALSE(b.PictureTools.visible());
    EXPECT_FALSE(b.ImagePw.visible());
    EXPECT_FALSE(b.ImagePrint.visible());
    EXPECT_EQ(b.CheckTools.value(), 0);
    EXPECT_TRUE(b.menuNew.enabled() && b.menuOpen.enabled() && b.menuSave.enabled());
    EXPECT_FALSE(b.menuPrint.enabled());
    EXPECT_FALSE(b.menuMouse.visible());
    EXPECT_EQ(b.Text1.fontName(), "MS Sans Serif");
    EXPECT_EQ(b.Text1.fontSize(), 18);
    EXPECT_EQ(b.Combo1.text(), "MS Sans Serif");
    EXPECT_EQ(b.Combo2.text(), "18");
    EXPECT_EQ(resolvedFamily(b.Text1), "Liberation Sans");
}

// Positions are fractions of the client size within one pixel. Each lower button starts 200 units
// past the right edge of the one before it. The board keeps the default arrow, while its own
// buttons and Image1 carry a custom bitmap cursor.
TEST_F(WritingModeTest, TextScreenAndButtonsArePlacedFromTheBoardSizeWithTheirPointers) {
    ReadMe& b = board();
    const double w = b.clientWidth();
    const double h = b.clientHeight();
    EXPECT_NEAR(b.Text1.left(), 0.18 * w, 1);
    EXPECT_NEAR(b.Text1.top(), 0.185 * h, 1);
    EXPECT_NEAR(b.Text1.width(), 0.8 * w, 1);
    EXPECT_NEAR(b.Text1.height(), 0.62 * h, 1);
    EXPECT_NEAR(b.Command1.left(), 0.18 * w, 1);
    const platform::Control* before = &b.Command1;
    for (const platform::Control* button : Controls{&b.ClearMe, &b.SaveRM, &b.OldRM}) {
        EXPECT_NEAR(button->top(), 0.82 * h, 1);
        EXPECT_EQ(button->left(), before->left() + before->width() + 200);
        before = button;
    }
    EXPECT_EQ(b.mousePointer(), platform::pointerDefault) << "the board starts with the standard arrow";
    for (const platform::Control* own : Controls{&b.Command1, &b.ClearMe, &b.Image1}) {
        EXPECT_EQ(own->mousePointer(), platform::pointerCustom);
        EXPECT_EQ(own->cursor().shape(), Qt::BitmapCursor);
    }
}

// Each family once, without the toolkit's maker tags, in alphabetical order; and only fonts that
// write the alphabet: a symbol font would turn the ABCs keys into pictures.
TEST_F(WritingModeTest, FontListNamesEveryLetterFontOnceInAlphabeticalOrder) {
    // Items are read by index from the font combo box, in the order the list holds them.
    const platform::ComboBox& list = board().Combo1;
    QStringList items;
    for (int i = 0; i < list.listCount(); ++i)
        items << list.list(i);
    ASSERT_FALSE(items.isEmpty());
    QStringList sorted = items;
    // The list is sorted case-insensitively with stable_sort, so items that compare equal keep
    // their order. An equal result means the list was already in that order.
    std::stable_sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    EXPECT_EQ(items, sorted);
    // removeDuplicates returns how many it dropped, so zero means every family appears once.
    EXPECT_EQ(items.removeDuplicates(), 0);
    for (const QString& name : items) {
        // A '[' would mark a maker tag such as "[urw]" that the toolkit appends to shared family
        // names.
        EXPECT_FALSE(name.contains('[')) << name.toStdString();
        EXPECT_TRUE(QFontDatabase::writingSystems(name).contains(QFontDatabase::Latin)) << name.toStdString();
        EXPECT_FALSE(QFontDatabase::writingSystems(name).contains(QFontDatabase::Symbol)) << name.toStdString();
    }
    EXPECT_TRUE(items.contains("Liberation Sans"));
    // Debian's symbol and dingbat fonts (fonts-urw-base35), where installed.
    for (const char* symbols : {"Standard Symbols PS", "D050000L"})
        EXPECT_FALSE(items.contains(symbols)) << symbols;
    // A family two makers share is listed once under its own name (fonts-urw-base35, where installed).
    if (QFontDatabase::families().contains("Nimbus Sans [urw]")) {
        // This runs only where the tagged family exists. The untagged name must then stand in the
        // list for it.
        EXPECT_TRUE(items.contains("Nimbus Sans"));
    }
}

// From 3026 characters, "xyz" can add only two more, so "xy" lands and "z" is refused at 3028.
TEST_F(WritingModeTest, RefusesTheCharacterAfterThe3028th) {
    ReadMe& b = board();
    b.Text1.setText(QString(3026, 'a'));
    b.Text1.setSelStart(3026);
    input::type(b.Text1, "xyz");
    EXPECT_EQ(b.Text1.text().size(), 3028);
    EXPECT_TRUE(b.Text1.text().endsWith("xy"));
}

// Trace: the letter is set to size 24 and the board is left. KeepText holds "Dear Granny" and
// WriteSize holds 24, while the ABCs board shows writeNow at 0.
TEST_F(WritingModeTest, LetterAndFontSurviveTripsToTheAbcBoardAndTheHelpText) {
    ReadMe& b = board();
    input::type(b.Text1, "Dear Granny");
    b.Font24.click();
    EXPECT_EQ(b.Text1.fontSize(), 24);
    EXPECT_EQ(b.Combo2.text(), "24");
    b.Command1.click();
    EXPECT_TRUE(room().form1().isVisible());
    EXPECT_FALSE(b.isVisible());
    EXPECT_EQ(room().form1().Label1.caption(), "ABCs");
    EXPECT_EQ(room().form1().writeNow, 0);
    EXPECT_EQ(b.KeepText, "Dear Granny");
    EXPECT_EQ(b.WriteSize, 24);

    // The help text replaces the letter on screen at size 8. Leaving it empties the screen, but
    // KeepText keeps the letter.
    room().readMe().openForHelp();
    EXPECT_NE(b.Text1.text(), "Dear Granny");
    EXPECT_EQ(b.Text1.fontSize(), 8);
    b.Command1.click();
    EXPECT_TRUE(b.Text1.text().isEmpty()) << "leaving the help text empties the screen";
    EXPECT_EQ(b.KeepText, "Dear Granny");

    // Going back to writing restores the kept letter, the font name and size 24, and unlocks the
    // text.
    room().form1().LabelWrite.click();
    EXPECT_EQ(b.Text1.text(), "Dear Granny");
    EXPECT_EQ(b.Text1.fontName(), "MS Sans Serif");
    EXPECT_EQ(b.Text1.fontSize(), 24);
    EXPECT_EQ(b.Combo2.text(), "24");
    EXPECT_FALSE(b.Text1.locked());
}

// The open tool bar hides ClearMe, SaveRM and OldRM. CommandCloseTool unticks CheckTools, hides
// the bar, brings those buttons back and returns focus to the text.
TEST_F(WritingModeTest, ToolBarAndLetterButtonsNeverShowTogether) {
    ReadMe& b = board();
    b.CheckTools.click();
    EXPECT_TRUE(b.PictureTools.visible());
    for (const platform::Control* hidden : Controls{&b.ClearMe, &b.SaveRM, &b.OldRM})
        EXPECT_FALSE(hidden->visible());
    EXPECT_TRUE(b.ImageNew.visible() && b.ImagePaste.visible() && b.Combo1.visible());
    b.CommandCloseTool.click();
    EXPECT_EQ(b.CheckTools.value(), 0);
    EXPECT_FALSE(b.PictureTools.visible());
    for (const platform::Control* shown : Controls{&b.Command1, &b.ClearMe, &b.SaveRM, &b.OldRM})
        EXPECT_TRUE(shown->visible());
    EXPECT_TRUE(b.Text1.hasFocus());
}

// The keys are first made bold, italic or both so the reset can be seen. Choosing a font clears
// Check1 and Check2 and the text's bold and italic. It also sets the font on Label1 and the key
// labels, while Goodbye keeps Arial bold.
TEST_F(WritingModeTest, ChoosingAFontUnticksBoldAndItalicAndDressesTheAbcKeys) {
    ReadMe& b = board();
    Form1& abc = room().form1();
    // The ABCs board's keys take the font; its other labels keep theirs.
    abc.Q.setFont({"Arial", 24, true, true});
    abc.C10.setFont({"Arial", 24, true});
    platform::Label& letterKey = abc.Q;
    platform::Label& numberKey = abc.C10;
    platform::Label& notAKey = abc.Goodbye;
    notAKey.setFont({"Arial", 14.25, true});
    b.Check1.click();
    b.Check2.click();
    EXPECT_TRUE(b.Text1.fontItalic() && b.Text1.fontBold());
    b.CheckTools.click();
    // The tool bar is opened first, since the font combo is chosen from there.
    b.Combo1.choose("DejaVu Serif");
    EXPECT_EQ(b.Text1.fontName(), "DejaVu Serif");
    EXPECT_EQ(resolvedFamily(b.Text1), "DejaVu Serif");
    EXPECT_EQ(b.Check1.value(), 0);
    EXPECT_EQ(b.Check2.value(), 0);
    EXPECT_FALSE(b.Text1.fontItalic() || b.Text1.fontBold());
    for (const platform::Label* key : {&abc.Label1, &letterKey, &numberKey}) {
        EXPECT_EQ(key->fontName(), "DejaVu Serif") << key->caption().toStdString();
        EXPECT_FALSE(key->fontBold() || key->fontItalic()) << key->caption().toStdString();
    }
    EXPECT_EQ(notAKey.fontName(), "Arial");
    EXPECT_TRUE(notAKey.fontBold());
}

// A size picked from the list sets the text size and gives focus back to the text.
TEST_F(WritingModeTest, FontSizeListSetsTheTextSize) {
    ReadMe& b = board();
    b.CheckTools.click();
    b.Combo2.choose("46");
    EXPECT_EQ(b.Text1.fontSize(), 46);
    EXPECT_TRUE(b.Text1.hasFocus());
}

// The pointer to member lets one loop click each option on whichever board() returns.
struct TextScheme {
    const char* label;
    platform::OptionButton ReadMe::*option;
    platform::OleColor back;
    platform::OleColor fore;
};

TEST_F(WritingModeTest, TextColourOptionsSetTheTextScreen) {
    const TextScheme schemes[] = {
        {"Blue - White", &ReadMe::Option5, platform::rgb(0, 0, 255), platform::colors::white},
        {"Green - Black", &ReadMe::Option6, platform::rgb(192, 255, 192), platform::colors::black},
        {"Red - White", &ReadMe::Option7, platform::rgb(255, 0, 0), platform::colors::white},
        {"Black - White", &ReadMe::Option8, platform::colors::black, platform::colors::white},
        {"Normal", &ReadMe::Option4, platform::colors::white, platform::colors::black},
    };
    // The schemes are clicked in turn, each replacing the last. "Normal" comes last and restores
    // black on white.
    for (const TextScheme& s : schemes) {
        (board().*s.option).click();
        EXPECT_EQ(board().Text1.backColor(), s.back) << s.label;
        EXPECT_EQ(board().Text1.foreColor(), s.fore) << s.label;
    }
}

// Each background option colours the board and every listed frame, label, option and check alike,
// then gives focus back to the text.
TEST_F(WritingModeTest, BackgroundOptionsColourTheBoardFramesLabelsOptionsAndChecks) {
    ReadMe& b = board();
    const std::pair<platform::OptionButton*, platform::OleColor> choices[] = {
        {&b.Option9, platform::rgb(0, 192, 0)},
        {&b.Option2, platform::rgb(192, 192, 192)},
        {&b.Option3, platform::rgb(128, 128, 255)},
        {&b.Option1, platform::rgb(255, 128, 128)}};
    for (const auto& [option, colour] : choices) {
        option->click();
        EXPECT_EQ(b.backColor(), colour);
        for (const platform::Control* c : std::initializer_list<const platform::Control*>{
                 &b.Frame1, &b.Frame2, &b.Frame3, &b.Label1, &b.Label6, &b.Option4, &b.Option9, &b.Check1, &b.Check2,
                 &b.CheckTools})
            EXPECT_EQ(c->backColor(), colour);
        EXPECT_TRUE(b.Text1.hasFocus());
    }
}

// Hovering a picture shows its name and outlines that picture alone. The password picture gets an
// outline but leaves the last name, "Paste". An empty spot on the bar clears the name and every
// outline.
TEST_F(WritingModeTest, PointerOverTheToolBarOutlinesOnePictureAndNamesIt) {
    ReadMe& b = board();
    b.CheckTools.click();
    const std::pair<platform::Image*, const char*> pictures[] = {{&b.ImageNew, "New"},   {&b.ImageOpen, "Open"},
                                                                 {&b.ImageSave, "Save"}, {&b.ImageCopy, "Copy"},
                                                                 {&b.ImageCut, "Cut"},   {&b.ImagePaste, "Paste"}};
    for (const auto& [picture, name] : pictures) {
        // The point (60, 60) is taken to lie inside each picture.
        input::mouseMove(*picture, 60, 60);
        EXPECT_EQ(b.LabelToolbar.caption(), name);
        for (const auto& [other, otherName] : pictures)
            EXPECT_EQ(outlined(*other), other == picture) << name << " / " << otherName;
    }
    input::mouseMove(b.ImagePw, 60, 60);
    EXPECT_EQ(b.LabelToolbar.caption(), "Paste") << "the password picture leaves the name";
    EXPECT_TRUE(outlined(b.ImagePw));
    EXPECT_FALSE(outlined(b.ImagePaste));
    input::mouseMove(b.PictureTools, 3000, 200);
    EXPECT_EQ(b.LabelToolbar.caption(), "");
    for (const platform::Image* picture : {&b.ImageNew, &b.ImagePaste, &b.ImagePw})
        EXPECT_FALSE(outlined(*picture));
}

// A click on the bare board at (9000, 600) plays the hono and keeps focus on the text, and so does
// a click on Image1. A click on the open tool bar plays the ding instead.
TEST_F(WritingModeTest, ClicksOnTheBoardAndTeddySoundHonoAndTheToolBarDing) {
    ReadMe& b = board();
    input::clickAt(b, 9000, 600);
    EXPECT_EQ(honos(), 1);
    EXPECT_TRUE(b.Text1.hasFocus());
    b.Image1.click();
    EXPECT_EQ(honos(), 2);
    b.CheckTools.click();
    b.PictureTools.click();
    EXPECT_EQ(dings(), 1);
}

// The pointer menu switches only this board between custom and default. The ABCs board keeps its
// custom pointer.
TEST_F(WritingModeTest, PointerMenuChangesOnlyThisBoard) {
    ReadMe& b = board();
    EXPECT_EQ(b.mousePointer(), platform::pointerDefault);
    b.curTeddy.click();
    EXPECT_EQ(b.mousePointer(), platform::pointerCustom);
    EXPECT_EQ(b.pointerCursor().shape(), Qt::BitmapCursor);
    b.curPoint.click();
    EXPECT_EQ(b.mousePointer(), platform::pointerDefault);
    EXPECT_EQ(room().form1().mousePointer(), platform::pointerCustom);
}

// The Exit menu leaves the same way Command1 does: the letter is kept and the letter buttons are
// hidden.
TEST_F(WritingModeTest, ExitMenuLeavesLikeGoToAbcs) {
    input::type(board().Text1, "Hi");
    board().menuExit.click();
    EXPECT_TRUE(room().form1().isVisible());
    EXPECT_FALSE(board().isVisible());
    EXPECT_EQ(board().KeepText, "Hi");
    for (const platform::Control* hidden : Controls{&board().ClearMe, &board().SaveRM, &board().OldRM})
        EXPECT_FALSE(hidden->visible());
}

// In help mode the text is help.txt decoded as UTF-8, locked, with maxLength 0 and size 8. The
// password picture shows, the file tools, font lists and letter buttons are hidden, and the file
// menu items are disabled.
TEST_F(HelpModeTest, ShowsTheHelpTextLockedWithoutTheLetterTools) {
    ReadMe& b = board();
    QFile help(startFile("help.txt"));
    ASSERT_TRUE(help.open(QIODevice::ReadOnly));
    EXPECT_EQ(b.Text1.text(), QString::fromUtf8(help.readAll()));
    EXPECT_TRUE(b.isVisible());
    EXPECT_FALSE(room().form1().isVisible());
    EXPECT_EQ(b.writeNow, 0);
    EXPECT_TRUE(b.Text1.locked());
    EXPECT_EQ(b.Text1.maxLength(), 0);
    EXPECT_EQ(b.Text1.fontName(), "MS Sans Serif");
    EXPECT_EQ(b.Text1.fontSize(), 8);
    EXPECT_EQ(b.Combo2.text(), "8");
    EXPECT_EQ(resolvedFamily(b.Text1), "Liberation Sans");
    EXPECT_TRUE(b.ImagePw.visible());
    for (const platform::Control* hidden : std::initializer_list<const platform::Control*>{
             &b.ImageNew, &b.ImageOpen, &b.ImageSave, &b.ImageCopy, &b.ImageCut, &b.ImagePaste, &b.Combo1, &b.Combo2,
             &b.ClearMe, &b.SaveRM, &b.OldRM, &b.PictureTools})
        EXPECT_FALSE(hidden->visible());
    EXPECT_FALSE(b.menuNew.enabled() || b.menuOpen.enabled() || b.menuSave.enabled());
    EXPECT_EQ(b.CheckTools.value(), 0);
}

// Typing is refused while the text is locked. A 5000-character setText is kept whole, which shows
// that maxLength 0 sets no limit.
TEST_F(HelpModeTest, HasNoLimitAndIsNotEditable) {
    ReadMe& b = board();
    const QString before = b.Text1.text();
    input::type(b.Text1, "x");
    EXPECT_EQ(b.Text1.text(), before);
    b.Text1.setText(QString(5000, 'h'));
    EXPECT_EQ(b.Text1.text().size(), 5000);
}

// A click in the locked text moves focus to Command1.
TEST_F(HelpModeTest, ClickInTheTextSendsTheFocusToGoToAbcs) {
    board().Text1.click();
    EXPECT_TRUE(board().Command1.hasFocus());
}

// Opening and closing the tool bar in help mode brings back only Command1, never the letter
// buttons.
TEST_F(HelpModeTest, ToolBarNeverBringsTheLetterButtons) {
    ReadMe& b = board();
    b.CheckTools.click();
    EXPECT_TRUE(b.PictureTools.visible());
    EXPECT_TRUE(b.ImagePw.visible());
    b.CheckTools.click();
    EXPECT_FALSE(b.PictureTools.visible());
    EXPECT_TRUE(b.Command1.visible());
    for (const platform::Control* hidden : Controls{&b.ClearMe, &b.SaveRM, &b.OldRM})
        EXPECT_FALSE(hidden->visible());
}

// After help, writing still gets first-visit treatment: empty text, size 18, the file pictures
// back and the password picture hidden.
TEST_F(HelpModeTest, WritingAfterHelpIsStillAFirstVisit) {
    board().Command1.click();
    EXPECT_FALSE(board().ImagePw.visible());
    room().form1().LabelWrite.click();
    EXPECT_FALSE(board().ImagePw.visible());
    EXPECT_TRUE(board().ImageNew.visible());
    EXPECT_TRUE(board().Text1.text().isEmpty());
    EXPECT_EQ(board().Text1.fontSize(), 18) << "the first writing visit, even after the help text";
}

// When the classroom has no help file, the locked text shows the missing-file message instead, and
// the board still opens.
TEST_F(EmptyClassroomFixture, InstructionsWithoutAHelpFileSayItIsMissing) {
    room().readMe().openForHelp();
    EXPECT_EQ(room().readMe().Text1.text(), "The file Help.txt not found");
    EXPECT_TRUE(room().readMe().Text1.locked());
    EXPECT_TRUE(room().readMe().isVisible());
}
