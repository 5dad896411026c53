// SPDX-License-Identifier: GPL-3.0-or-later
// The parent's settings on the ABCs board's menu bar: menus on every board, printing, ChalkBoard
// saving, the volume button and the recorder mode. None is a variable of its own: each is the
// shown or enabled state of what obeys it, and every start begins from the design state.
#include "abc/Form1.h"

#include "platform/MessageBox.h"
#include "platform/system/SystemServices.h"
#include "shell/Classroom.h"
#include "shell/Conventions.h"

void Form1::connectSettings() {
    MemuVolume.Opened.connect([this] { MemuVolume_Click(); });
    Volumeon.Click.connect([this] { Volumeon_Click(); });
    Volumeoff.Click.connect([this] { Volumeoff_Click(); });
    Menurecorder.Opened.connect([this] { Menurecorder_Click(); });
    RecordPlay.Click.connect([this] { RecordPlay_Click(); });
    menrecord.Click.connect([this] { menrecord_Click(); });
    mennorecord.Click.connect([this] { mennorecord_Click(); });
    menuPrintOn.Click.connect([this] { menuPrintOn_Click(); });
    menuPrintOff.Click.connect([this] { menuPrintOff_Click(); });
    menuChalkOn.Click.connect([this] { menuChalkOn_Click(); });
    menuChalkOff.Click.connect([this] { menuChalkOff_Click(); });
    MenuOptionsOn.Click.connect([this] { MenuOptionsOn_Click(); });
    MenuOptionsOff.Click.connect([this] { MenuOptionsOff_Click(); });
    AllMenuDisable.Click.connect([this] { AllMenuDisable_Click(); });
    AllMenusaon.Click.connect([this] { AllMenusaon_Click(); });
    MenuExitpw.Click.connect([this] { MenuExitpw_Click(); });
    volume.Click.connect([this] { volume_Click(); });
    exitop.Opened.connect([this] { exitop_Click(); });
    goodbyon.Click.connect([this] { goodbyon_Click(); });
    goodgyoff.Click.connect([this] { goodgyoff_Click(); });
    Goodbye.DblClick.connect([this] { Goodbye_DblClick(); });
}

// Whichever item would change nothing is greyed out.
void Form1::MemuVolume_Click() {
    if (volume.visible()) {
        Volumeon.setEnabled(false);
        Volumeoff.setEnabled(true);
    }
    if (!volume.visible()) {
        Volumeon.setEnabled(true);
        Volumeoff.setEnabled(false);
    }
}

void Form1::Volumeon_Click() {
    if (pwSet == 0) {
        volume.setVisible(true);
        Label6.setVisible(true);
        return;
    }
    room.askPassword(Classroom::PasswordGate::volume);
}

void Form1::Volumeoff_Click() {
    volume.setVisible(false);
    Label6.setVisible(false);
}

void Form1::Menurecorder_Click() {
    if (Label5.visible() && Check1.visible()) {
        menrecord.setEnabled(false);
        RecordPlay.setEnabled(true);
        mennorecord.setEnabled(true);
    }
    if (Label10.visible() && Check1.visible()) {
        menrecord.setEnabled(true);
        RecordPlay.setEnabled(false);
        mennorecord.setEnabled(true);
    }
    if (!Check1.visible()) {
        menrecord.setEnabled(true);
        RecordPlay.setEnabled(true);
        mennorecord.setEnabled(false);
    }
}

void Form1::RecordPlay_Click() {
    Check1.setVisible(true);
    Label5.setVisible(false);
    Label10.setVisible(true);
    MMControl27.setRecordVisible(false);
    Label3.setVisible(false);
}

void Form1::menrecord_Click() {
    Check1.setVisible(true);
    Label5.setVisible(true);
    Label10.setVisible(false);
    MMControl27.setRecordVisible(true);
    // "Record" is the caption under the recorder's Record button: it shares its place with the tune
    // labels, so it comes only with the recorder itself (the switch brings it when the child ticks).
    Label3.setVisible(MMControl27.visible());
}

void Form1::mennorecord_Click() {
    Check1.setVisible(false);
    Label5.setVisible(false);
    Label10.setVisible(false);
    // Unticking runs the switch's own "off" handling; an unticked switch gets it all the same.
    if (Check1.value() != 0)
        Check1.setValue(0);
    else
        Check1_Click();
}

void Form1::menuPrintOn_Click() {
    if (pwSet == 0) {
        room.setPrintingAllowed(true);
        return;
    }
    room.askPassword(Classroom::PasswordGate::print);
}

void Form1::menuPrintOff_Click() {
    room.setPrintingAllowed(false);
}

void Form1::menuChalkOn_Click() {
    room.setChalkBoardSaving(true);
}

void Form1::menuChalkOff_Click() {
    room.setChalkBoardSaving(false);
}

void Form1::setScreenMenusEnabled(bool enabled) {
    for (platform::Menu* menu : {&MemuVolume, &Menurecorder, &curChange, &exitop, &Helpmenu, &Menufont})
        menu->setEnabled(enabled);
}

void Form1::MenuOptionsOn_Click() {
    setScreenMenusEnabled(true);
}

void Form1::MenuOptionsOff_Click() {
    setScreenMenusEnabled(false);
}

void Form1::AllMenuDisable_Click() {
    setScreenMenusEnabled(false);
    room.setOtherBoardsMenusEnabled(false);
}

void Form1::AllMenusaon_Click() {
    MemuVolume.setEnabled(false);
    exitop.setEnabled(false);
    Helpmenu.setEnabled(false);
    Menurecorder.setEnabled(true);
    curChange.setEnabled(true);
    Menufont.setEnabled(true);
    room.setOtherBoardsMenusEnabled(true);
}

void Form1::MenuExitpw_Click() {
    room.showSetPassword();
}

// A mixer opened before is closed first, by its own window; one still opening (a quick second
// click) has no window yet and is asked to end, so two mixers never stay open.
void Form1::closeVolumeMixer() {
    if (MyAppid == 0)
        return;
    if (room.system().activateTask(MyAppid))
        room.system().closeActivatedWindow();
    else
        room.system().endTask(MyAppid);
    MyAppid = 0;
}

void Form1::volume_Click() {
    Label1.setCaption({});
    if (MyAppid != 0) {
        volume.setVisible(false);
        closeVolumeMixer();
    }
    const platform::sys::Launch launch = room.system().runProgram("c:\\windows\\sndvol32.exe");
    if (launch.taskId != 0)
        MyAppid = launch.taskId;
    conventions::showTeddy(Image1, nowDir, "TEDBYE.ICO");
    if (launch.programMissing)
        platform::MessageBox::show("The file sndvol32.exe not found in your windows directory.");
    volume.setVisible(true);
}
