// SPDX-License-Identifier: GPL-3.0-or-later
#include "letter/ReadMe.h"

#include "abc/Form1.h"
#include "creative/Form2.h"
#include "letter/KeyFont.h"
#include "letter/LetterFile.h"
#include "platform/Clipboard.h"
#include "platform/Files.h"
#include "platform/MessageBox.h"
#include "platform/Pictures.h"
#include "platform/Printer.h"
#include "platform/Runtime.h"
#include "shell/Classroom.h"
#include "shell/Conventions.h"
#include "shell/FitToScreen.h"
#include "shell/SoundBank.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

using namespace platform;

namespace {
const OleColor lightRed = colors::lightRed;
const OleColor grey = rgb(192, 192, 192);
const OleColor toolLabelGrey = rgb(224, 224, 224);
const FontSpec goToFont{"MS Sans Serif", 13.5, true};
const FontSpec newButtonFont{"MS Sans Serif", 9.75, true};
// Each tool picture shares the tool bar's top (120) and size (240 by 225), so only its left edge
// is given; tool(600) gives {600, 120, 240, 225}.
TwipsRect tool(int left) {
    return {left, 120, 240, 225};
}

// The width a button's caption needs, in twips at its own font size, with room for the button's edges.
// Measured at a large size, where hinting rounds nothing, so it holds at every screen's scale: the
// design's widths were made for a narrower face than the one the captions are drawn in.
int captionRoom(const CommandButton& button) {
    constexpr int measuredPixels = 400;
    constexpr int edges = 240;
    QFont font = button.widget()->font();
    font.setPixelSize(measuredPixels);
    // The caption's advance divided by the pixel size is its width per unit of font size, so it
    // scales to any size. For example, an advance of 4000 at 400 pixels gives 10.
    const double perPixel = QFontMetricsF(font).horizontalAdvance(button.caption()) / measuredPixels;
    // Width per unit times the button's point size gives points, and times 20 gives twips. For
    // example, 10 at 8 points gives 1600, plus 240 for the edges, so 1840 twips.
    return int(std::ceil(perPixel * button.font().size * 20)) + edges;
}
} // namespace

ReadMe::ReadMe(Classroom& room_)
    : Form(" Pipkin's Classroom   Letter Board", lightRed),
      Text1(this, {1740, 1320, 7680, 4440}, TextBox::Lines::multiWithScrollBar),
      Command1(this, {1740, 5880, 2865, 795}, "Go To ABCs", goToFont),
      ClearMe(this, {4805, 5880, 1395, 795}, "New", newButtonFont), SaveRM(this, {6400, 5880, 855, 795}, "Save Letter"),
      OldRM(this, {7455, 5880, 855, 795}, "Get Letter"), Image1(this, {60, 4560, 1440, 1500}, true),
      CheckTools(this, {1800, 840, 1515, 315}, "Show Tool Bar", lightRed),
      Frame3(this, {60, 660, 1575, 975}, "Font Type", lightRed),
      Check1(&Frame3, {180, 240, 1215, 255}, "Italic", lightRed),
      Check2(&Frame3, {180, 600, 1215, 255}, "Bold", lightRed),
      Frame2(this, {60, 1800, 1575, 2535}, "Text Screen", lightRed),
      Option4(&Frame2, {120, 360, 255, 255}, {}, lightRed), Option5(&Frame2, {120, 780, 255, 255}, {}, lightRed),
      Option6(&Frame2, {120, 1200, 255, 255}, {}, lightRed), Option7(&Frame2, {120, 1620, 255, 255}, {}, lightRed),
      Option8(&Frame2, {120, 2040, 255, 255}, {}, lightRed), Label1(&Frame2, {420, 360, 1095, 255}, "Normal", lightRed),
      Label2(&Frame2, {420, 780, 1095, 255}, "Blue - White", lightRed),
      Label3(&Frame2, {420, 1200, 1095, 255}, "Green - Black", lightRed),
      Label4(&Frame2, {420, 1620, 1095, 255}, "Red - White", lightRed),
      Label5(&Frame2, {420, 2040, 1095, 255}, "Black - White", lightRed),
      Frame1(this, {3540, 420, 4095, 855}, {}, lightRed),
      Label6(&Frame1, {120, 120, 3855, 255}, "   Red         Gray         Blue     Green", lightRed),
      Option1(&Frame1, {300, 480, 255, 255}, {}, lightRed), Option2(&Frame1, {1080, 480, 255, 255}, {}, lightRed),
      Option3(&Frame1, {1860, 480, 255, 255}, {}, lightRed), Option9(&Frame1, {2520, 480, 255, 255}, {}, lightRed),
      PictureTools(this, {0, 0, 9495, 495}, grey, "Tool Bar"),
      LabelToolbar(&PictureTools, {7320, 60, 1095, 315}, {}, toolLabelGrey, {}, Align::center),
      CommandCloseTool(&PictureTools, {8520, 60, 795, 315}, "Close"),
      Combo1(&PictureTools, {1920, 60, 2235, 315}, true), Combo2(&PictureTools, {4200, 60, 855, 315}),
      ImageNew(&PictureTools, tool(120)), ImageOpen(&PictureTools, tool(600)), ImageSave(&PictureTools, tool(1080)),
      ImagePrint(&PictureTools, tool(1560)), ImageCopy(&PictureTools, tool(5280)), ImageCut(&PictureTools, tool(5760)),
      ImagePaste(&PictureTools, tool(6240)), ImagePw(&PictureTools, {6720, 60, 375, 315}), room(room_) {
    // The design is set before any handler is connected, so if the starting option values raise
    // Click, no handler hears them yet.
    setUpDesign();
    nameUnlabelledControls();
    connectEditor();
    connectCommands();
    connectToolBar();
}

// The colour choices carry no captions: the labels beside (or above) them say which colours they give.
void ReadMe::nameUnlabelledControls() {
    Text1.setAccessibleName("Letter");
    Combo1.setAccessibleName("Font");
    Combo2.setAccessibleName("Font Size");
    // Each colour option's name is led by its frame's caption, so the two groups of colour choices
    // stay apart when read aloud.
    const std::pair<platform::OptionButton*, const char*> named[] = {{&Option4, "Text Screen Normal"},
                                                                     {&Option5, "Text Screen Blue - White"},
                                                                     {&Option6, "Text Screen Green - Black"},
                                                                     {&Option7, "Text Screen Red - White"},
                                                                     {&Option8, "Text Screen Black - White"},
                                                                     {&Option1, "Screen Red"},
                                                                     {&Option2, "Screen Gray"},
                                                                     {&Option3, "Screen Blue"},
                                                                     {&Option9, "Screen Green"}};
    for (const auto& [option, name] : named)
        option->setAccessibleName(name);
}

void ReadMe::setUpDesign() {
    conventions::useCarPointer(Command1);
    ClearMe.setMouseIcon(builtinCursor("letter-eraser-pointer"));
    ClearMe.setMousePointer(pointerCustom);
    Image1.setBuiltinPicture("teddy");
    Image1.setDescription("Teddy");
    Image1.setMouseIcon(conventions::wavingTeddyPointer());
    Image1.setMousePointer(pointerCustom);
    // The file buttons, the tool bar and the print and password pictures start hidden.
    // openForWriting shows the file buttons and openForHelp shows the password picture.
    for (Control* hidden :
         std::initializer_list<Control*>{&ClearMe, &SaveRM, &OldRM, &PictureTools, &ImagePrint, &ImagePw})
        hidden->setVisible(false);
    // These are the sizes offered in the size box. The box's text is also set directly to whatever
    // size the letter has, which need not be one of these.
    for (const char* size :
         {"8", "10", "12", "14", "16", "18", "20", "24", "28", "32", "36", "40", "46", "52", "64", "72"})
        Combo2.addItem(size);
    // The order pictures are added in is the order outline walks them. The password picture gets
    // no name, so outline returns an empty name for it.
    tools.add(ImageNew, "letter-new", "New");
    tools.add(ImageOpen, "letter-open", "Open");
    tools.add(ImageSave, "letter-save", "Save");
    tools.add(ImagePrint, "letter-print", "Print");
    tools.add(ImageCopy, "letter-copy", "Copy");
    tools.add(ImageCut, "letter-cut", "Cut");
    tools.add(ImagePaste, "letter-paste", "Paste");
    tools.add(ImagePw, "letter-password", {});
    Option4.setValue(true);
    Option1.setValue(true);
    menuPrint.setEnabled(false);
    menuMouse.setVisible(false);
}

void ReadMe::connectEditor() {
    Command1.Click.connect([this] { Command1_Click(); });
    menuExit.Click.connect([this] { Command1_Click(); });
    Text1.Click.connect([this] { Text1_Click(); });
    Check1.Click.connect([this] { Check1_Click(); });
    Check2.Click.connect([this] { Check2_Click(); });
    Combo1.Click.connect([this] { Combo1_Click(); });
    Combo2.Click.connect([this] { Combo2_Click(); });
    // The init-capture copies each size into its own lambda, so every menu item keeps its own size
    // after the loop; Font18 calls fontMenu_Click(18).
    const std::pair<Menu*, int> sizes[] = {{&Font8, 8}, {&Font10, 10}, {&Font12, 12}, {&Font18, 18}, {&Font24, 24}};
    for (const auto& [item, points] : sizes)
        item->Click.connect([this, points = points] { fontMenu_Click(points); });
    // The first colour is the text box's background and the second its text, so Option5 gives
    // white letters on blue.
    Option4.Click.connect([this] { textColors(colors::white, colors::black); });
    Option5.Click.connect([this] { textColors(rgb(0, 0, 255), colors::white); });
    Option6.Click.connect([this] { textColors(rgb(192, 255, 192), colors::black); });
    Option7.Click.connect([this] { textColors(rgb(255, 0, 0), colors::white); });
    Option8.Click.connect([this] { textColors(colors::black, colors::white); });
    Option1.Click.connect([this] { boardColors(rgb(255, 128, 128)); });
    Option2.Click.connect([this] { boardColors(rgb(192, 192, 192)); });
    Option3.Click.connect([this] { boardColors(rgb(128, 128, 255)); });
    Option9.Click.connect([this] { boardColors(rgb(0, 192, 0)); });
    // nowDir is only set in Form_Load, so the pointer file is looked for in the start folder.
    curTeddy.Click.connect([this] { conventions::choosePointerFile(*this, nowDir, "teddy.cur"); });
    curPoint.Click.connect([this] { conventions::chooseArrowPointer(*this); });
    Image1.Click.connect([this] { Image1_Click(); });
    Click.connect([this] { Form_Click(); });
}

void ReadMe::connectCommands() {
    // Each command has one handler whichever of its button, tool picture or menu item is clicked,
    // so the sources can never drift apart.
    for (Event<>* e : {&ClearMe.Click, &ImageNew.Click, &menuNew.Click})
        e->connect([this] { newLetter(); });
    for (Event<>* e : {&OldRM.Click, &ImageOpen.Click, &menuOpen.Click})
        e->connect([this] { getLetter(); });
    for (Event<>* e : {&SaveRM.Click, &ImageSave.Click, &menuSave.Click})
        e->connect([this] { saveLetter(); });
    for (Event<>* e : {&ImagePrint.Click, &menuPrint.Click})
        e->connect([this] { printLetter(); });
    for (Event<>* e : {&ImageCopy.Click, &menuCopy.Click})
        e->connect([this] { copyText(); });
    for (Event<>* e : {&ImageCut.Click, &menuCut.Click})
        e->connect([this] { cutText(); });
    for (Event<>* e : {&ImagePaste.Click, &menuPaste.Click})
        e->connect([this] { pasteText(); });
}

void ReadMe::connectToolBar() {
    CheckTools.Click.connect([this] { CheckTools_Click(); });
    CommandCloseTool.Click.connect([this] { CommandCloseTool_Click(); });
    // Each lambda captures its own picture, so the shared handler knows which one the pointer is
    // over; the mouse arguments are ignored.
    for (Image* picture : {&ImageNew, &ImageOpen, &ImageSave, &ImagePrint, &ImageCopy, &ImageCut, &ImagePaste})
        picture->MouseMove.connect([this, picture](int, int, int, int) { toolPicture_MouseMove(*picture); });
    ImagePw.MouseMove.connect([this](int, int, int, int) { ImagePw_MouseMove(); });
    ImagePw.DblClick.connect([this] { ImagePw_DblClick(); });
    MenuMouseControl.Click.connect([this] { MenuMouseControl_Click(); });
    // Moving over the tool bar's background, away from every picture, clears the outline and the
    // label.
    PictureTools.MouseMove.connect([this](int, int, int, int) { PictureTools_MouseMove(); });
    PictureTools.Click.connect([this] { PictureTools_Click(); });
}

void ReadMe::Form_Load() {
    // The board starts in the reader state. writeNow is 1 only between openForWriting and the next
    // change of mode.
    writeNow = 0;
    nowDir = Runtime::currentDirectory();
    // The clipboard is emptied at load, so a paste only brings in what was copied or cut after
    // this.
    clipboard::clear();
    // The form is fitted to the screen first, because placeControls sizes by the client area that
    // results.
    fitToScreen(*this);
    placeControls();
    // WriteFlag 0 makes the first openForWriting use the default 18-point font instead of a
    // remembered one.
    WriteFlag = 0;
}

void ReadMe::placeControls() {
    const double w = clientWidth();
    const double h = clientHeight();
    // The text box is placed by proportion. A 9600 by 7200 client area gives left 1728, top 1332,
    // width 7680 and height 4464.
    Text1.move({int(std::lround(0.18 * w)), int(std::lround(0.185 * h)), int(std::lround(0.8 * w)),
                int(std::lround(0.62 * h))});
    const int top = int(std::lround(0.82 * h));
    for (CommandButton* narrow : {&SaveRM, &OldRM})
        narrow->setWidth(std::max(narrow->width(), captionRoom(*narrow)));
    Command1.move(int(std::lround(0.18 * w)), top);
    const CommandButton* before = &Command1;
    // The buttons are chained left to right with 200 twips between them, hidden ones keeping their
    // place. With Command1 at 1728 and 2865 wide, ClearMe goes to 4793.
    for (CommandButton* next : {&ClearMe, &SaveRM, &OldRM}) {
        next->move(before->left() + before->width() + 200, top);
        before = next;
    }
}

void ReadMe::openForWriting() {
    writeNow = 1;
    // The ABCs board keeps its own writeNow flag, so both are set here, and Command1_Click clears
    // the ABCs one on leaving.
    room.form1().writeNow = 1;
    Text1.setLocked(false);
    // This restores the letter Command1_Click kept when the child last left writing mode.
    Text1.setText(KeepText);
    menuMouse.setVisible(false);
    for (Control* button : std::initializer_list<Control*>{&Command1, &ClearMe, &SaveRM, &OldRM})
        button->setVisible(true);
    // WriteFlag is 0 only until the first writing session, and it is set to -1 below. Every later
    // session restores the font and size kept on leaving.
    if (WriteFlag == 0) {
        Text1.setFontSize(18);
        Text1.setFontName("MS Sans Serif");
    } else {
        Text1.setFontName(WriteFont);
        Text1.setFontSize(WriteSize);
    }
    WriteFlag = -1;
    for (Menu* item : {&menuNew, &menuOpen, &menuSave})
        item->setEnabled(true);
    ImagePw.setVisible(false);
    for (Image* picture : {&ImageNew, &ImageOpen, &ImageSave, &ImageCopy, &ImageCut, &ImagePaste})
        picture->setVisible(true);
    Combo1.setVisible(true);
    Combo2.setVisible(true);
    // The tool bar starts closed and unticked each time writing begins, with the file buttons
    // showing in its place.
    CheckTools.setValue(0);
    PictureTools.setVisible(false);
    // The boxes show the font actually applied; the size is rounded, so 18.0 shows as "18".
    Combo1.setText(Text1.fontName());
    Combo2.setText(QString::number(std::lround(Text1.fontSize())));
    Text1.setTabStop(true);
    // This typing limit is the one that getLetter lifts while loading and that pasteText trims to.
    Text1.setMaxLength(3028);
    Text1.setFocus();
}

void ReadMe::openForHelp() {
    writeNow = 0;
    // The board shows itself and hides the ABCs board here, while openForWriting relies on its
    // caller for that.
    show();
    room.form1().hide();
    ImagePw.setVisible(true);
    for (Image* picture : {&ImageNew, &ImageOpen, &ImageSave, &ImageCopy, &ImageCut, &ImagePaste})
        picture->setVisible(false);
    CheckTools.setValue(0);
    Combo1.setVisible(false);
    Combo2.setVisible(false);
    for (Menu* item : {&menuNew, &menuOpen, &menuSave})
        item->setEnabled(false);
    // The reader is locked at 8 points, plain, with no length limit, and the font boxes and style
    // ticks are reset to match.
    Text1.setLocked(true);
    Text1.setFontSize(8);
    Text1.setFontName("MS Sans Serif");
    Combo1.setText(Text1.fontName());
    Combo2.setText(QString::number(std::lround(Text1.fontSize())));
    Check1.setValue(0);
    Text1.setFontItalic(false);
    Check2.setValue(0);
    Text1.setFontBold(false);
    Text1.setMaxLength(0);
    // The help text is read through the same letter reader from the start folder. When it cannot
    // be read, the box says so instead.
    const std::optional<letterfile::Letter> help = letterfile::read(filePath(nowDir, "help.txt"));
    Text1.setText(help ? help->text : QString("The file Help.txt not found"));
}

void ReadMe::Command1_Click() {
    // Leaving the reader throws the help text away. Leaving writing mode keeps the letter, font
    // name and rounded size for the next openForWriting.
    if (writeNow == 0)
        Text1.setText({});
    if (writeNow == 1) {
        KeepText = Text1.text();
        WriteFont = Text1.fontName();
        WriteSize = int16_t(std::lround(Text1.fontSize()));
    }
    menuMouse.setVisible(false);
    hide();
    room.form1().show();
    ImagePw.setVisible(false);
    room.form1().writeNow = 0;
    // Command1 stays visible, as the way back; only the file buttons are hidden.
    for (Control* button : std::initializer_list<Control*>{&ClearMe, &SaveRM, &OldRM})
        button->setVisible(false);
    Text1.setMaxLength(0);
    LabelToolbar.setCaption({});
    room.form1().Label1.setCaption("ABCs");
}

void ReadMe::Text1_Click() {
    // In the reader a click on the text moves focus to the Go To ABCs button.
    if (writeNow == 0)
        Command1.setFocus();
}

void ReadMe::Check1_Click() {
    Text1.setFontItalic(Check1.value() == 1);
    Text1.setFocus();
}

void ReadMe::Check2_Click() {
    Text1.setFontBold(Check2.value() == 1);
    Text1.setFocus();
}

void ReadMe::Combo1_Click() {
    // A new font drops italic and bold, both the ticks and the text. The same font name is passed
    // on to the ABCs board's keys.
    const QString name = Combo1.text();
    Text1.setFontName(name);
    Text1.setFocus();
    Check1.setValue(0);
    Text1.setFontItalic(false);
    Check2.setValue(0);
    Text1.setFontBold(false);
    applyKeyFont(room.form1(), name);
}

void ReadMe::Combo2_Click() {
    // The box's text is read as a number, so "14" sets 14 points.
    Text1.setFontSize(Combo2.text().toDouble());
    Text1.setFocus();
}

void ReadMe::fontMenu_Click(int points) {
    Text1.setFontSize(points);
    // The size box follows the menu's choice, so the two never disagree.
    Combo2.setText(QString::number(points));
}

void ReadMe::textColors(OleColor back, OleColor fore) {
    Text1.setBackColor(back);
    Text1.setForeColor(fore);
    Text1.setFocus();
}

void ReadMe::boardColors(OleColor color) {
    // The colour is kept and colorSet paints the form and each listed frame, label, option and
    // check box. The text box, buttons and tool bar keep their own colours.
    boardColor = color;
    colorSet();
    Text1.setFocus();
}

void ReadMe::colorSet() {
    setBackColor(boardColor);
    for (Control* c :
         std::initializer_list<Control*>{&Frame1,  &Frame2,  &Frame3,  &Label1,  &Label2,  &Label3,  &Label4,
                                         &Label5,  &Label6,  &Option1, &Option2, &Option3, &Option4, &Option5,
                                         &Option6, &Option7, &Option8, &Option9, &Check1,  &Check2,  &CheckTools})
        c->setBackColor(boardColor);
}

void ReadMe::CheckTools_Click() {
    const bool ticked = CheckTools.value() == 1;
    // When the box is unticked, the tool bar goes, Go To ABCs comes back, and the file buttons
    // return only in writing mode. When it is ticked, the bar shows and the file buttons hide.
    if (!ticked)
        PictureTools.setVisible(false);
    if (!ticked && writeNow == 1)
        for (Control* button : std::initializer_list<Control*>{&ClearMe, &OldRM, &SaveRM})
            button->setVisible(true);
    if (!ticked)
        Command1.setVisible(true);
    if (ticked) {
        PictureTools.setVisible(true);
        for (Control* button : std::initializer_list<Control*>{&ClearMe, &OldRM, &SaveRM})
            button->setVisible(false);
    }
    Text1.setFocus();
}

void ReadMe::CommandCloseTool_Click() {
    // The box is unticked along with hiding the bar, so its tick matches what is shown.
    CheckTools.setValue(0);
    PictureTools.setVisible(false);
    Text1.setFocus();
}

void ReadMe::toolPicture_MouseMove(const Image& picture) {
    // outline marks only this picture and returns its name for the label, so "Copy" shows over the
    // copy picture.
    LabelToolbar.setCaption(tools.outline(&picture));
}

void ReadMe::ImagePw_MouseMove() {
    // The password picture is outlined but the label is left as it is; its name is empty in any
    // case.
    tools.outline(&ImagePw);
}

void ReadMe::PictureTools_MouseMove() {
    tools.outline(nullptr);
    LabelToolbar.setCaption({});
}

void ReadMe::PictureTools_Click() {
    ding();
}

void ReadMe::Image1_Click() {
    // The sound is replayed from its start on each click, so quick clicks restart it rather than
    // wait.
    PlayFromStart(room.form1().MMControl42);
    Text1.setFocus();
}

void ReadMe::Form_Click() {
    PlayFromStart(room.form1().MMControl42);
    Text1.setFocus();
}

void ReadMe::newLetter() {
    Text1.setText({});
    Text1.setFocus();
}

void ReadMe::getLetter() {
    // The box is emptied first, so a failed read leaves only the message behind.
    Text1.setText({});
    const std::optional<letterfile::Letter> letter = letterfile::read(filePath(nowDir, "write.txt"));
    if (!letter) {
        // A failed read forgets the earlier letter, so a later save is not tied to bytes from a
        // file that was not read.
        gotLetter_.reset();
        Text1.setText("The old file can not be found.");
        MessageBox::show("The file  'write.text'  could not be found");
        Text1.setFocus();
        return;
    }
    // The limit is for typing: a longer letter from the file is shown whole.
    const int limit = Text1.maxLength();
    Text1.setMaxLength(0);
    Text1.setText(letter->text);
    Text1.setMaxLength(limit);
    // The text is taken back from the box rather than from the file, so that saveLetter compares
    // like with like.
    gotLetter_ = letterfile::Letter{Text1.text(), letter->bytes};
    Text1.setFocus();
}

void ReadMe::saveLetter() {
    // gotLetter_ goes with the text so the letter file code can see whether the letter is
    // unchanged since it was read.
    if (!letterfile::save(filePath(nowDir, "write.txt"), Text1.text(), gotLetter_)) {
        MessageBox::show("There was a error during saving.");
        Text1.setFocus();
        return;
    }
    // A ding confirms the save; the only other outcome is the error message.
    ding();
    Text1.setFocus();
}

void ReadMe::printLetter() {
    Printer printer;
    // The page starts with an empty line; a failed step skips the rest.
    if (printer.printLine("\r") && printer.printLine(Text1.text()))
        printer.endDoc();
}

void ReadMe::copyText() {
    clipboard::clear();
    clipboard::setText(Text1.selText());
    ding();
}

void ReadMe::cutText() {
    clipboard::clear();
    // Cut is a copy followed by replacing the selection with nothing.
    clipboard::setText(Text1.selText());
    Text1.setSelText({});
    ding();
}

// In writing mode a paste brings in only as much as the letter still has room for.
void ReadMe::pasteText() {
    QString pasted = clipboard::text();
    if (Text1.maxLength() > 0) {
        // The selection is about to be replaced, so its length counts as room. With a limit of
        // 3028 and 3000 characters, 10 of them selected, 38 characters fit.
        const qsizetype space = Text1.maxLength() - (Text1.text().size() - Text1.selLength());
        // A letter loaded longer than the limit leaves negative room, which is held at 0, so
        // nothing is pasted.
        pasted.truncate(std::max<qsizetype>(0, space));
    }
    Text1.setSelText(pasted);
    ding();
}

void ReadMe::ding() {
    // This ding is the confirmation sound for pictures, saves, copies, cuts and pastes, and it is
    // played from its start each time.
    PlayFromStart(room.form2().MMControl1);
}

// The key picture says whether a password is set, never what it is: the help reader is one menu
// away from the child, and the password is all that keeps the child inside the classroom.
void ReadMe::ImagePw_DblClick() {
    LabelToolbar.setCaption(room.form1().pwSet == 0 ? QString() : QStringLiteral("Password Set"));
}

void ReadMe::MenuMouseControl_Click() {
    // With no password set, the mouse settings open straight away; otherwise the classroom first
    // asks for the password for the mouse gate.
    if (room.form1().pwSet == 0) {
        room.launchMouseSettings();
        return;
    }
    room.askPassword(Classroom::PasswordGate::mouse);
}
