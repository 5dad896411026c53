// SPDX-License-Identifier: GPL-3.0-or-later
#include "abc/Form1.h"

#include "platform/Pictures.h"
#include "platform/Runtime.h"
#include "platform/Screen.h"
#include "platform/system/SystemServices.h"
#include "shell/Classroom.h"
#include "shell/Conventions.h"
#include "shell/FitToScreen.h"
#include "shell/SoundBank.h"

using namespace platform;

// When this body runs, every control member is already built from its in-class initializer. The
// body only restyles the controls, names them for screen readers and wires their events. Loading
// sounds and building the rest of the classroom wait for Form_Load.
Form1::Form1(Classroom& room_) : Form(" Pipkin's Classroom  ", colors::lightRed), room(room_) {
    setDesignState();
    Text1.setAccessibleName("Typing box");
    Check1.setAccessibleName("Show the recorder");
    // Plain panels that answer a click with the board's soft click, as the board itself does.
    Picture1.setAccessibleName("Panel");
    Picture2.setAccessibleName("Panel");
    // Handlers are connected only after setDesignState, so any event the restyling above raises
    // finds no handler yet.
    connectHandlers();
}

// What the board looks like before its load step: the parts a parent must first allow are hidden.
void Form1::setDesignState() {
    Label1.setAutoSize(true);
    Image1.setBuiltinPicture("teddy");
    Text1.setBackColor(colors::paleRed);
    Text1.setMaxLength(1);
    Text1.setTabStop(true);
    Check2.setBuiltinPicture("abc-music-note");
    Goodbye.setMouseIcon(conventions::wavingTeddyPointer());
    Goodbye.setMousePointer(pointerCustom);
    // These start hidden: the single Start Music label, the recorder's check box and captions,
    // both recorder-mode captions, the volume button and its caption, the way out and the password
    // box.
    for (Control* hidden : std::initializer_list<Control*>{&Startmusic, &Check1, &Label3, &Label4, &Label5, &Label10,
                                                           &volume, &Label6, &Goodbye, &pwText})
        hidden->setVisible(false);
    // The password box only holds the parent's password: never on the child's screen.
    pwText.setMaxLength(10);
    pwText.keepSecret();
    for (Control* goTo : std::initializer_list<Control*>{&colorshapes, &Label2, &LabelWrite})
        conventions::useCarPointer(*goTo);
    conventions::useTeddyPointer(*this);
    setKeyPreview(true);
    // All 42 sound devices start hidden, the recorder MMControl27 among them; Form_Load hides the
    // recorder a second time.
    for (MediaDevice* device : devices())
        device->setVisible(false);
    MemuVolume.setEnabled(false);
    exitop.setEnabled(false);
    Helpmenu.setEnabled(false);
    menuPassIsSet.setVisible(false);
}

void Form1::connectHandlers() {
    colorshapes.Click.connect([this] { colorshapes_Click(); });
    Label2.Click.connect([this] { Label2_Click(); });
    LabelWrite.Click.connect([this] { LabelWrite_Click(); });
    Unload.connect([this] { Form_Unload(); });
    connectLetterKeys();
    connectNumberKeys();
    connectAnsweringControls();
    connectRecorderAndMusic();
    connectMenus();
    connectSettings();
}

// Order matters. nowDir must hold the current directory before prepareDevices builds every sound
// path from it, and each device gets its Open command only after prepareDevices has given it a
// type and a file. The title screen and the other boards are created here too.
void Form1::Form_Load() {
    room.system().engageKeyLock(this);
    nowDir = Runtime::currentDirectory();
    fitToScreen(*this);
    upperCase = -1;
    lowerCase = 0;
    room.createTitleScreen();
    room.loadBoards();
    pwSet = 0;
    Text1.setFocus();
    Label1.setCaption("ABCs");
    MMControl27.setVisible(false);
    Label3.setVisible(false);
    Label4.setVisible(false);
    prepareDevices();
    for (MediaDevice* device : devices())
        device->command("Open");
}

// Fills devices() by index. 0 to 25 get a.WAV to z.WAV: letter i is letters[i], so index 2,
// MMControl3, gets c.WAV. 26 to 29 get voice, bye, hi and c10, 30 to 38 get c1 to c9, then come
// c0, the sequencer and hono.
void Form1::prepareDevices() {
    const QString letters = "abcdefghijklmnopqrstuvwxyz";
    auto file = [this](const QString& name) { return nowDir + "/" + name; };
    const auto all = devices();
    for (int i = 0; i < 26; ++i)
        OpenSoundDevice(*all[static_cast<size_t>(i)], "WaveAudio", file(letters[i] + QString(".WAV")));
    OpenSoundDevice(MMControl27, "WaveAudio", file("voice.wav"));
    OpenSoundDevice(MMControl28, "WaveAudio", file("bye.WAV"));
    OpenSoundDevice(MMControl29, "WaveAudio", file("hi.WAV"));
    OpenSoundDevice(MMControl30, "WaveAudio", file("c10.WAV"));
    // n = 3 lands on index 32, which is MMControl33 with c3.WAV; digitDevice relies on the same 29
    // + n rule.
    for (int n = 1; n <= 9; ++n)
        OpenSoundDevice(*all[29 + static_cast<size_t>(n)], "WaveAudio", file(QString("c%1.WAV").arg(n)));
    OpenSoundDevice(MMControl40, "WaveAudio", file("c0.WAV"));
    // The music device gets its type only; the tune is chosen when music starts.
    OpenSoundDevice(MMControl41, "Sequencer", QString());
    musicFile = file("music1.mid");
    OpenSoundDevice(MMControl42, "WaveAudio", file("hono.WAV"));
}

// digit must be 0 to 10. 0 and 10 have devices of their own; 1 to 9 follow prepareDevices, so 5
// gives index 34, MMControl35, which was opened on c5.WAV.
MediaDevice& Form1::digitDevice(int digit) {
    if (digit == 0)
        return MMControl40;
    if (digit == 10)
        return MMControl30;
    return *devices()[29 + static_cast<size_t>(digit)];
}

void Form1::Form_Unload() {
    for (MediaDevice* device : devices())
        device->command("close");
}

void Form1::colorshapes_Click() {
    // The board hides itself before the room moves on, as Label2_Click does; LabelWrite_Click
    // leaves the board showing.
    hide();
    room.goToColorsAndShapes();
}

void Form1::Label2_Click() {
    conventions::showTeddy(Image1, nowDir, "TEDBYE.ICO");
    Label1.setCaption("Numbers");
    hide();
    room.goToNumbers();
}

void Form1::LabelWrite_Click() {
    room.openLetterForWriting();
}
