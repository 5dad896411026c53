// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The classroom that owns every board (created once at start-up, never destroyed while running), the
// shared module and the system services. Its one list of the boards gives the order they are made
// in at start-up, re-fitted in, and unloaded in at the farewell.
#include "shell/Classroom.h"

#include <QElapsedTimer>
#include <chrono>
#include <memory>
#include <span>

namespace platform {
class Form;
}

class WholeClassroom final : public Classroom {
public:
    WholeClassroom();
    ~WholeClassroom();

    // Creates the ABCs board and runs its load step (the whole start sequence), then shows it; not
    // before the title screen has been on the screen for titleAtLeast, so that it is seen, not a flicker.
    void start(std::chrono::milliseconds titleAtLeast = {});
    // Brings the board the child is on to the front (a second start of the classroom asks for it).
    void comeForward();
    // Closes the volume mixer and mouse settings a parent opened (the program is ending by a signal).
    void closeLaunchedTools();

    Form1& form1() override { return *form1_; }
    Form2& form2() override { return *form2_; }
    Form3& form3() override { return *form3_; }
    Form4& form4() override { return *form4_; }
    Form5& form5() override { return *form5_; }
    Form6& form6() override { return *form6_; }
    Form7& form7() override { return *form7_; }
    Form8& form8() override { return *form8_; }
    ::form9& form9() override { return *form9_; }
    Form10& form10() override { return *form10_; }
    ReadMe& readMe() override { return *readMe_; }
    Color& color() override;
    Module1& module1() override { return *module1_; }
    platform::sys::SystemServices& system() override { return *system_; }

    void createTitleScreen() override;
    void loadBoards() override;
    void fitAllBoards() override;
    void unloadBoardsForFarewell() override;

    // ClassroomSteps.cpp
    void goToColorsAndShapes() override;
    void goToNumbers() override;
    void openLetterForWriting() override;
    void openHelp() override;
    void askPassword(PasswordGate gate) override;
    void showSetPassword() override;
    void setPrintingAllowed(bool allowed) override;
    void setChalkBoardSaving(bool allowed) override;
    void setOtherBoardsMenusEnabled(bool enabled) override;
    void launchMouseSettings() override;
    void closeMouseSettings() override;

private:
    enum class Made { atStart, asTitleScreen, withTheBoards };
    struct BoardRow;
    template <auto Slot> static BoardRow row(Made made, int farewellTurn);
    static std::span<const BoardRow> boardList();
    void make(Made when);
    void showAbcBoard();
    void stopChalkBoardSaving();

    std::unique_ptr<platform::sys::SystemServices> system_;
    std::unique_ptr<Module1> module1_;
    QElapsedTimer titleShown_;
    // Members go in reverse order: boards first, the title screen after them, the services last.
    std::unique_ptr<Form4> form4_;
    std::unique_ptr<Form1> form1_;
    std::unique_ptr<Form2> form2_;
    std::unique_ptr<Form3> form3_;
    std::unique_ptr<Form5> form5_;
    std::unique_ptr<Form6> form6_;
    std::unique_ptr<ReadMe> readMe_;
    std::unique_ptr<Form7> form7_;
    std::unique_ptr<Form8> form8_;
    std::unique_ptr<::form9> form9_;
    std::unique_ptr<Form10> form10_;
    std::unique_ptr<Color> color_;
};
