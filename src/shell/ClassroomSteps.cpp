// SPDX-License-Identifier: GPL-3.0-or-later
// The steps the ABCs board asks of the boards built on it. They are the classroom's, so that the ABCs
// board's library never needs theirs; each does what the board did to the others itself before.
#include "shell/WholeClassroom.h"

#include "abc/Form1.h"
#include "creative/Form2.h"
#include "creative/Form3.h"
#include "letter/ReadMe.h"
#include "numbers/Form5.h"
#include "numbers/Form6.h"
#include "numbers/Form7.h"
#include "numbers/Form8.h"
#include "numbers/form9.h"
#include "settings/Form10.h"
#include "settings/Module1.h"

// Of these four boards only Colors & Shapes is left showing, so whichever of the ChalkBoard, 123s
// or Times Tables was open goes.
void WholeClassroom::goToColorsAndShapes() {
    form2_->show();
    form3_->hide();
    form5_->hide();
    form6_->hide();
}

// Unlike goToColorsAndShapes, this leaves Times Tables as it was.
void WholeClassroom::goToNumbers() {
    form2_->hide();
    form3_->hide();
    form5_->show();
}

void WholeClassroom::openLetterForWriting() {
    readMe_->show();
    form1_->hide();
    readMe_->openForWriting();
}

void WholeClassroom::openHelp() {
    readMe_->openForHelp();
}

void WholeClassroom::askPassword(PasswordGate gate) {
    // Each gate opens the Password form with its own prompt; a value outside the four enumerators
    // matches no case and shows nothing.
    switch (gate) {
    case PasswordGate::exit:
        form10_->showGate(Form10::exitPrompt);
        return;
    case PasswordGate::print:
        form10_->showGate(Form10::printPrompt);
        return;
    case PasswordGate::volume:
        form10_->showGate(Form10::volumePrompt);
        return;
    case PasswordGate::mouse:
        form10_->showGate(Form10::mousePrompt);
        return;
    }
}

void WholeClassroom::showSetPassword() {
    form10_->showSetPassword();
}

void WholeClassroom::setPrintingAllowed(bool allowed) {
    readMe_->menuPrint.setEnabled(allowed);
    readMe_->ImagePrint.setVisible(allowed);
}

void WholeClassroom::setChalkBoardSaving(bool allowed) {
    form3_->SaveMenu.setEnabled(allowed);
    // Turning saving off also stops auto-redraw and hides the save and load buttons; turning it on
    // only re-enables the menu, and the buttons stay as they were.
    if (!allowed)
        stopChalkBoardSaving();
}

void WholeClassroom::stopChalkBoardSaving() {
    form3_->setAutoRedraw(false);
    form3_->CommandSavepic.setVisible(false);
    form3_->CommandLoadpic.setVisible(false);
}

void WholeClassroom::setOtherBoardsMenusEnabled(bool enabled) {
    form2_->curchange2.setEnabled(enabled);
    form3_->menbackground.setEnabled(enabled);
    form3_->Curselect.setEnabled(enabled);
    // Saving, and printing below, go off whatever enabled is: only setChalkBoardSaving and
    // setPrintingAllowed turn them on again, so those must come after this call to allow them.
    form3_->SaveMenu.setEnabled(false);
    if (!enabled)
        stopChalkBoardSaving();
    ReadMe& letter = *readMe_;
    letter.menuMouse.setVisible(enabled);
    letter.Fontmenu.setEnabled(enabled);
    letter.curHelpmenu.setEnabled(enabled);
    letter.menuFile.setEnabled(enabled);
    letter.menuEdit.setEnabled(enabled);
    letter.CheckTools.setVisible(enabled);
    letter.menuPrint.setEnabled(false);
    letter.ImagePrint.setVisible(false);
    form5_->curChange.setEnabled(enabled);
    form6_->Curmenu.setEnabled(enabled);
    form7_->Curmenu.setEnabled(enabled);
    form7_->InputMenu.setEnabled(enabled);
    form8_->Curmenu.setEnabled(enabled);
    form9_->Curmenu.setEnabled(enabled);
}

void WholeClassroom::launchMouseSettings() {
    module1_->launchMouseControl();
}

void WholeClassroom::closeMouseSettings() {
    // A MouseAppid of 0 means no mouse settings task was remembered, so there is nothing to close.
    if (module1_->MouseAppid != 0)
        module1_->closeMouseWindow();
}
