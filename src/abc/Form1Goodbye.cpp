// SPDX-License-Identifier: GPL-3.0-or-later
// The only way out of the classroom: the "Good Bye" label a parent shows, guarded by the password
// when one is set. The teddy waves, "bye" is heard, and two seconds later the program ends, having
// closed the tools it opened and given the keyboard back.
#include "abc/Form1.h"

#include "platform/Runtime.h"
#include "platform/system/SystemServices.h"
#include "shell/Classroom.h"
#include "shell/Conventions.h"
#include "shell/SoundBank.h"

void Form1::exitop_Click() {
    goodbyon.setEnabled(!Goodbye.visible());
    goodgyoff.setEnabled(Goodbye.visible());
}

void Form1::goodbyon_Click() {
    Goodbye.setVisible(true);
}

void Form1::goodgyoff_Click() {
    Goodbye.setVisible(false);
}

void Form1::Goodbye_DblClick() {
    if (pwSet == -1) {
        room.askPassword(Classroom::PasswordGate::exit);
        return;
    }
    farewell();
}

void Form1::farewell(int fromStep) {
    // Clicks during the wait are answered as usual, but a second goodbye does not start another.
    if (leaving_)
        return;
    leaving_ = true;
    if (fromStep <= 1)
        Label1.setCaption("Good Bye");
    closeVolumeMixer();
    room.unloadBoardsForFarewell();
    conventions::showTeddy(Image1, nowDir, "TEDBYE.ICO");
    PlayFromStart(MMControl28);
    platform::Runtime::waitProcessingEvents(2.0);
    room.system().releaseKeyLock();
    room.closeMouseSettings();
    platform::Runtime::endProgram(0);
}

void Form1::closeLaunchedTools() {
    closeVolumeMixer();
    room.closeMouseSettings();
}
