// SPDX-License-Identifier: LicenseRef-proprietary
#pragma once
// The classroom as the boards see it: every board, the shared module and the system services, and
// the few steps a board asks of the classroom. Boards reach each other through it. The classroom
// that owns the boards (WholeClassroom) implements it, so the boards' libraries never need the
// library that creates them.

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

protected:
    Classroom() = default;
    ~Classroom() = default;
};
