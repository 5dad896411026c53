// SPDX-License-Identifier: GPL-3.0-or-later
#include "creative/Form3.h"

#include "abc/Form1.h"
#include "creative/Color.h"
#include "creative/Form2.h"
#include "platform/Files.h"
#include "platform/Pictures.h"
#include "platform/Runtime.h"
#include "shell/Classroom.h"
#include "shell/Conventions.h"
#include "shell/FitToScreen.h"
#include "shell/SoundBank.h"

#include <cmath>

using namespace platform;
using creative::ChalkWidth;

namespace {
// The brown colour box shows this lighter brown, while brown_Click draws with the darker
// brownChalk below.
constexpr OleColor brownBox = rgb(128, 64, 0);
constexpr OleColor brownChalk = rgb(80, 40, 0);
constexpr OleColor panelGrey = rgb(128, 128, 128);
constexpr OleColor lightGrey = rgb(192, 192, 192);

// Sets the cursor picture first and then switches the control to the custom pointer kind that
// shows it.
void useBuiltinPointer(Control& control, const QString& asset) {
    control.setMouseIcon(builtinCursor(asset));
    control.setMousePointer(pointerCustom);
}
} // namespace

// Every tool is a child of Frame1; the colour boxes stand 600 apart in one row, and Frame1's
// starting place is replaced by placeFrame when Form_Load runs.
Form3::Form3(Classroom& room_)
    : Form(" Pipkin's Classroom    ChalkBoard", colors::black), Frame1(this, {0, 4200, 10125, 3285}, {}, panelGrey),
      White(&Frame1, {120, 180, 555, 555}, TextBox::Lines::single, "White"),
      black(&Frame1, {720, 180, 555, 555}, TextBox::Lines::single, "Black"),
      Red(&Frame1, {1320, 180, 555, 555}, TextBox::Lines::single, "Red"),
      Blue(&Frame1, {1920, 180, 555, 555}, TextBox::Lines::single, "Blue"),
      Green(&Frame1, {2520, 180, 555, 555}, TextBox::Lines::single, "Green"),
      Yellow(&Frame1, {3120, 180, 555, 555}, TextBox::Lines::single, "Yellow"),
      Purple(&Frame1, {3720, 180, 555, 555}, TextBox::Lines::single, "Purple"),
      brown(&Frame1, {4320, 180, 555, 555}, TextBox::Lines::single, "Brown"),
      CustomColor(&Frame1, {4920, 180, 555, 555}, TextBox::Lines::multi, "Make \r\nColor\r\n"),
      Image1(&Frame1, {5520, 360, 1320, 1305}, true, "Teddy"),
      Clear(&Frame1, {7380, 480, 1290, 555}, "New Picture", {"Arial", 9.75}),
      CommandSavepic(&Frame1, {6840, 1200, 1155, 495}, "Save Picture"),
      CommandLoadpic(&Frame1, {8100, 1200, 1155, 495}, "Get Picture"),
      small(&Frame1, {180, 840, 870, 315}, "Small Line", colors::cyan, {"Arial", 8.25}, Align::center),
      Meduim(&Frame1, {1215, 840, 1440, 375}, "Medium Line", colors::white, {"Arial", 12}, Align::center),
      Large(&Frame1, {2820, 840, 1785, 435}, "Large Line", colors::cyan, {"Arial", 18}, Align::center),
      Command1(&Frame1, {240, 1380, 2475, 375}, "GoTo Colors and Shapes", {"Arial", 8.25}),
      MMControl2(this, {540, 180, 960, 495}), room(room_) {
    // The look is set before any handler is connected, so none of these setup calls runs a click
    // handler.
    setUpLook();
    connectHandlers();
    connectMenus();
}

void Form3::setUpLook() {
    // The whole black board takes chalk and the tool panel spans it, whatever the screen's shape.
    setClientFillsPage(true);
    setForeColor(colors::white);
    // Each box is paired with the colour it shows: Purple shows magenta and brown shows brownBox
    // rather than the chalk it gives.
    const std::pair<TextBox*, OleColor> boxes[] = {
        {&White, colors::white}, {&black, colors::black},   {&Red, colors::red},        {&Blue, colors::blue},
        {&Green, colors::green}, {&Yellow, colors::yellow}, {&Purple, colors::magenta}, {&brown, brownBox}};
    for (const auto& [box, colour] : boxes) {
        box->setBackColor(colour);
        box->setPressable(true);
        // The accessible name is the box's own text, so the White box is named "White".
        box->setAccessibleName(box->text());
        // A colour box answers clicks and keys, but a child's typing never renames the colour.
        box->setLocked(true);
        useBuiltinPointer(*box, "creative-chalk-pointer");
    }
    // The black box's text is white so that its name can be read on its black face.
    black.setForeColor(colors::white);
    // The colour mixer box gets the same press and lock treatment outside the loop, because its
    // face is light grey rather than a chalk colour; it stays hidden until SaveOnMenu_Click shows
    // it.
    CustomColor.setPressable(true);
    CustomColor.setLocked(true);
    CustomColor.setAccessibleName("Make Color");
    CustomColor.setBackColor(lightGrey);
    CustomColor.setForeColor(colors::black);
    CustomColor.setVisible(false);
    Image1.setBuiltinPicture("waving-teddy-pointer");
    Clear.setBackColor(lightGrey);
    useBuiltinPointer(Clear, "creative-pencil-pointer");
    // Save and Get are hidden until saving is turned on from the menu.
    CommandSavepic.setVisible(false);
    CommandLoadpic.setVisible(false);
    for (Label* sample : {&small, &Meduim, &Large})
        useBuiltinPointer(*sample, "creative-line-pointer");
    conventions::useCarPointer(Command1);
    conventions::useTeddyPointer(*this);
    MMControl2.setVisible(false);
}

void Form3::connectHandlers() {
    setEveryPressDraws(true);
    Unload.connect([this] { Form_Unload(); });
    // The button and shift arguments are dropped, so a press of any button starts a stroke.
    MouseDown.connect([this](int, int, int x, int y) { Form_MouseDown(x, y); });
    // The held buttons are passed on so that Form_MouseMove can end a stroke whose release never
    // arrived.
    MouseMove.connect([this](int buttons, int, int x, int y) { Form_MouseMove(buttons, x, y); });
    MouseUp.connect([this](int, int, int, int) { Form_MouseUp(); });
    White.Click.connect([this] { White_Click(); });
    black.Click.connect([this] { black_Click(); });
    Red.Click.connect([this] { Red_Click(); });
    Blue.Click.connect([this] { Blue_Click(); });
    Green.Click.connect([this] { Green_Click(); });
    Yellow.Click.connect([this] { Yellow_Click(); });
    Purple.Click.connect([this] { Purple_Click(); });
    brown.Click.connect([this] { brown_Click(); });
    small.Click.connect([this] { small_Click(); });
    Meduim.Click.connect([this] { Meduim_Click(); });
    Large.Click.connect([this] { Large_Click(); });
    Clear.Click.connect([this] { Clear_Click(); });
    CommandSavepic.Click.connect([this] { CommandSavepic_Click(); });
    CommandLoadpic.Click.connect([this] { CommandLoadpic_Click(); });
    Command1.Click.connect([this] { Command1_Click(); });
    CustomColor.Click.connect([this] { CustomColor_Click(); });
    // Clicks on the bare panel or the teddy picture play the sound that belongs to form1.
    Frame1.Click.connect([this] { playHono(); });
    Image1.Click.connect([this] { playHono(); });
}

void Form3::connectMenus() {
    menbgblack.Click.connect([this] { menbgblack_Click(); });
    menbgwhite.Click.connect([this] { menbgwhite_Click(); });
    MenubgLtBlue.Click.connect([this] { MenubgLtBlue_Click(); });
    Curselect.Opened.connect([this] { Curselect_Opened(); });
    tedwhite.Click.connect([this] { tedwhite_Click(); });
    tedblack.Click.connect([this] { tedblack_Click(); });
    curpoint.Click.connect([this] { curpoint_Click(); });
    SaveOnMenu.Click.connect([this] { SaveOnMenu_Click(); });
    SaveaoffMenu.Click.connect([this] { SaveaoffMenu_Click(); });
}

// nowDir is read first because the sound file and every later picture or pointer file is found
// under it.
void Form3::Form_Load() {
    nowDir = Runtime::currentDirectory();
    // The form is fitted to the screen before placeFrame, so the panel is placed from the fitted
    // height.
    fitToScreen(*this);
    placeFrame();
    brush = 8;
    // The white chalk and black board here repeat the member defaults; the fallback applies only
    // if the hex text fails to parse.
    colorc = fromHexText("&HFFFFFF").value_or(colors::white);
    setForeColor(colorc);
    colorbg = fromHexText("&H000000").value_or(colors::black);
    paintBackColor(colorbg);
    // The dip sound is opened once here, and playDip replays it from the start.
    OpenSoundDevice(MMControl2, "WaveAudio", filePath(nowDir, "dip.WAV"));
    MMControl2.command("Open");
}

void Form3::placeFrame() {
    // The panel's top comes from the outer height but its height from the client height; for
    // example, an outer height of 6000 puts the top at 3900.
    const int top = int(std::lround(0.65 * height()));
    Frame1.setTop(top);
    Frame1.setWidth(clientWidth());
    Frame1.setHeight(clientHeight() - top);
}

void Form3::Form_Unload() {
    // Closes the device that Form_Load opened.
    MMControl2.command("close");
}

void Form3::White_Click() {
    chooseChalk(colors::white);
}
void Form3::black_Click() {
    chooseChalk(colors::black);
}
void Form3::Red_Click() {
    chooseChalk(colors::red);
}
void Form3::Blue_Click() {
    chooseChalk(colors::blue);
}
void Form3::Green_Click() {
    chooseChalk(colors::green);
}
void Form3::Yellow_Click() {
    chooseChalk(colors::yellow);
}
void Form3::Purple_Click() {
    chooseChalk(colors::magenta);
}
void Form3::brown_Click() {
    chooseChalk(brownChalk);
}

// Only the colour is stored; takePen gives it to the pen at the next press or move. Focus moves to
// Clear and so leaves the colour box.
void Form3::chooseChalk(OleColor colour) {
    colorc = colour;
    playDip();
    Clear.setFocus();
}

void Form3::small_Click() {
    chooseWidth(ChalkWidth::small);
}
void Form3::Meduim_Click() {
    chooseWidth(ChalkWidth::medium);
}
void Form3::Large_Click() {
    chooseWidth(ChalkWidth::large);
}

// The table gives the pen width and the three label backgrounds that mark the chosen width.
void Form3::chooseWidth(ChalkWidth width) {
    const creative::WidthChoice choice = creative::widthChoice(width);
    brush = choice.brush;
    small.setBackColor(choice.smallBack);
    Meduim.setBackColor(choice.mediumBack);
    Large.setBackColor(choice.largeBack);
    playDing();
}

// Shows the Colors and Shapes board, form2, and hides this board, form1 and the colour mixer.
void Form3::Command1_Click() {
    Clear.setFocus();
    room.form1().hide();
    room.form2().show();
    hide();
    room.color().hide();
}

void Form3::CustomColor_Click() {
    Color& mixer = room.color();
    // Only the minimized bit is cleared and the other window-state bits are kept, so a minimized
    // mixer comes back and is then raised and activated.
    mixer.setWindowState(mixer.windowState() & ~Qt::WindowMinimized);
    mixer.show();
    mixer.raise();
    mixer.activateWindow();
}

// The form and the canvas get the same colour, so the board around the controls matches the
// drawing surface.
void Form3::paintBackColor(OleColor colour) {
    setBackColor(colour);
    canvas.setBackColor(colour);
}

// The ding sound borrows form2's device, and playHono uses form1's.
void Form3::playDing() {
    PlayFromStart(room.form2().MMControl1);
}
void Form3::playDip() {
    PlayFromStart(MMControl2);
}
void Form3::playHono() {
    PlayFromStart(room.form1().MMControl42);
}
