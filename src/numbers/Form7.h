// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Multiply Board: a one-digit product keyed by mouse or keyboard and shown as repeated addition.
#include "platform/CommandButton.h"
#include "platform/Form.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Line.h"
#include "platform/Menu.h"
#include "platform/TextBox.h"

#include <array>
#include <cstdint>

// Declares the Multiply Board form, on which a one-digit product is keyed with the mouse or the
// keyboard and then shown as repeated addition. Every control is a public member built with the
// form, the factors, product and entry progress sit in the int16_t fields, and the private click,
// key-up and focus handlers work on both. The constructor takes the Classroom by reference, and
// Form_Load is a separate public step from construction.
class Classroom;

class Form7 : public platform::Form {
public:
    explicit Form7(Classroom& room);
    void Form_Load();

    // Ten keys, so indexes 0 to 9 each reach one key; Command1_Click receives that index.
    std::array<platform::CommandButton, 10> Command1; // the digit keys
    platform::CommandButton Command2;                 // "x"
    platform::CommandButton Command3;                 // "="
    platform::CommandButton Clearbutton;
    platform::Label LabelFirst;
    platform::Label LabelMulti;
    platform::Label LabelSecond;
    platform::Line Line1;
    platform::Label LabelEqual;
    platform::Label LabelTotal;
    // Keyboard input: two one-character boxes and buttons over the "x" and "=" signs.
    platform::TextBox Text1;
    platform::TextBox Text2;
    platform::CommandButton multiButton;
    platform::CommandButton Equalbutton;
    platform::Label LabelInst;
    platform::Image Image1;
    // The repeated addition: the first factor once per unit of the second, index 0 lowest.
    std::array<platform::Label, 9> LabelShowAdd;
    platform::Label Label2; // "+"
    platform::Line Line2;
    platform::Label LabelTotalShow;
    platform::Label LabelSameAs;
    platform::CommandButton EndButton;
    platform::CommandButton ComTimesTabel;
    platform::CommandButton CmdtoDivide;
    platform::Menu Curmenu;
    platform::Menu tedCursor;
    platform::Menu PointCur;
    platform::Menu InputMenu;
    platform::Menu mouseMenu;
    platform::Menu keyboardMenu;

    // nowDir holds a directory path as text, apart from the problem state that follows.
    QString nowDir;
    // Both factors are one digit, so the product is at most 9 × 9 = 81, well inside int16_t.
    int16_t firstFactor = 0;
    int16_t secondFactor = 0;
    int16_t product = 0;
    // Starts at -1, unlike every other counter here, which starts at 0.
    int16_t enteringFirst = -1;
    int16_t enteringSecond = 0;
    int16_t keyboardMode = 0;
    int16_t digitCount = 0;
    int16_t timesPressed = 0;

private:
    void prepareControls();
    void connectHandlers();
    void connectKeyboardHandlers();
    void setDigitsEnabled(bool enabled);
    void setDigitsVisible(bool visible);
    void showAddition(bool shown);
    void clearAdditionColumn();
    void forgetProblem();
    void fillAdditionColumn();
    void Command1_Click(int index);
    void Command2_Click();
    void Command3_Click();
    void Text1_KeyUp();
    void Text2_KeyUp();
    // Takes the text box and the factor label by reference, so one routine can serve either box.
    void checkTypedDigit(platform::TextBox& box, bool entering, platform::Label& factor);
    void Text1_GotFocus();
    void Text2_GotFocus();
    void pressSpaceBarPrompt();
    void multiButton_Click();
    void Equalbutton_Click();
    void Clearbutton_Click();
    void keyboardMenu_Click();
    void mousemenu_Click();
    void clickSound();
    void dingSound();
    void CmdtoDivide_Click();
    void ComTimesTabel_Click();
    void EndButton_Click();
    void tedCursor_Click();
    void PointCur_Click();
    // Not owned: the Classroom passed to the constructor must outlive this form.
    Classroom& room;
};
