// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The classroom as the boards see it: every board, the shared module and the system services, and
// the few steps a board asks of the classroom. Boards reach each other through it. The classroom
// that owns the boards (WholeClassroom) implements it, so the boards' libraries never need the
// library that creates them. A board may use a board whose library it links (declared in its
// CMakeLists.txt, never both ways round); what the ABCs board does to the boards built on it is a
// step below, which the whole classroom carries out.

class Form1;
class Form2;
class Form3;
class Form4;
class Form5;
class Form6;
class Form7;
class Form8;
class form9;
class Form10;
class ReadMe;
class Color;
class Module1;

namespace platform::sys {
class SystemServices;
}

class Classroom {
public:
    Classroom(const Classroom&) = delete;
    Classroom& operator=(const Classroom&) = delete;

    virtual Form1& form1() = 0;
    virtual Form2& form2() = 0;
    virtual Form3& form3() = 0;
    virtual Form4& form4() = 0;
    virtual Form5& form5() = 0;
    virtual Form6& form6() = 0;
    virtual Form7& form7() = 0;
    virtual Form8& form8() = 0;
    virtual ::form9& form9() = 0;
    virtual Form10& form10() = 0;
    virtual ReadMe& readMe() = 0;
    // The Custom Color mixer loads the first time it is needed.
    virtual Color& color() = 0;
    virtual Module1& module1() = 0;
    virtual platform::sys::SystemServices& system() = 0;

    // Steps of the ABCs board's load step.
    virtual void createTitleScreen() = 0;
    virtual void loadBoards() = 0;
    // The title screen's re-fit, board by board in the start-up order.
    virtual void fitAllBoards() = 0;
    // The farewell's first step: every other board unloads, in the farewell's order.
    virtual void unloadBoardsForFarewell() = 0;

    // The ABCs board's ways to the others: to Colors & Shapes and the numbers once it has hidden
    // itself, to the letter (which hides it), to the Help reader.
    virtual void goToColorsAndShapes() = 0;
    virtual void goToNumbers() = 0;
    virtual void openLetterForWriting() = 0;
    virtual void openHelp() = 0;
    // The Password form, asking for the password before a step, or setting it.
    enum class PasswordGate { exit, print, volume, mouse };
    virtual void askPassword(PasswordGate gate) = 0;
    virtual void showSetPassword() = 0;
    // The parent's settings over the other boards: printing on the Letter Board, saving on the
    // ChalkBoard, and every other board's menus at once (printing and saving start off either way).
    virtual void setPrintingAllowed(bool allowed) = 0;
    virtual void setChalkBoardSaving(bool allowed) = 0;
    virtual void setOtherBoardsMenusEnabled(bool enabled) = 0;
    // The mouse settings a parent opens from the Letter Board, closed again at the farewell.
    virtual void launchMouseSettings() = 0;
    virtual void closeMouseSettings() = 0;

protected:
    Classroom() = default;
    ~Classroom() = default;
};
