// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/WholeClassroom.h"

#include "abc/Form1.h"
#include "creative/Color.h"
#include "creative/Form2.h"
#include "creative/Form3.h"
#include "letter/FontList.h"
#include "letter/ReadMe.h"
#include "numbers/Form5.h"
#include "numbers/Form6.h"
#include "numbers/Form7.h"
#include "numbers/Form8.h"
#include "numbers/form9.h"
#include "platform/Pictures.h"
#include "platform/Stage.h"
#include "platform/system/SystemServices.h"
#include "settings/Form10.h"
#include "settings/Module1.h"
#include "shell/FitToScreen.h"
#include "shell/Form4.h"

#include <QTimer>
#include <algorithm>
#include <array>
#include <vector>

struct WholeClassroom::BoardRow {
    Made made;
    // Where the board comes in the farewell's unloading; 0 for the ABCs board, which says goodbye.
    int farewellTurn;
    // Creates the board into its member and runs its load step.
    platform::Form* (*makeAndLoad)(WholeClassroom& room);
    platform::Form* (*board)(WholeClassroom& room);
};

template <auto Slot> WholeClassroom::BoardRow WholeClassroom::row(Made made, int farewellTurn) {
    return {made, farewellTurn,
            [](WholeClassroom& room) -> platform::Form* {
                auto& slot = room.*Slot;
                slot = std::make_unique<typename std::remove_reference_t<decltype(slot)>::element_type>(room);
                slot->Form_Load();
                return slot.get();
            },
            [](WholeClassroom& room) -> platform::Form* { return (room.*Slot).get(); }};
}

// The boards in the order they are made at start-up. The ABCs board comes first and its load step
// makes the title screen and then the others; the Custom Color mixer is made at first use.
std::span<const WholeClassroom::BoardRow> WholeClassroom::boardList() {
    static const std::array rows{
        row<&WholeClassroom::form1_>(Made::atStart, 0),         // the ABCs board
        row<&WholeClassroom::form4_>(Made::asTitleScreen, 3),   // the title screen
        row<&WholeClassroom::form2_>(Made::withTheBoards, 1),   // Colors & Shapes
        row<&WholeClassroom::form3_>(Made::withTheBoards, 2),   // the ChalkBoard
        row<&WholeClassroom::form5_>(Made::withTheBoards, 4),   // 123s
        row<&WholeClassroom::form6_>(Made::withTheBoards, 5),   // Times Tables
        row<&WholeClassroom::readMe_>(Made::withTheBoards, 9),  // the Letter Board
        row<&WholeClassroom::form7_>(Made::withTheBoards, 6),   // the Multiply Board
        row<&WholeClassroom::form8_>(Made::withTheBoards, 7),   // the Problem Board
        row<&WholeClassroom::form9_>(Made::withTheBoards, 8),   // the Divide Board
        row<&WholeClassroom::form10_>(Made::withTheBoards, 10), // the Password form
    };
    return rows;
}

WholeClassroom::WholeClassroom()
    : system_(platform::sys::SystemServices::forThisDesktop()), module1_(std::make_unique<Module1>(*this)) {}

WholeClassroom::~WholeClassroom() = default;

void WholeClassroom::make(Made when) {
    for (const BoardRow& entry : boardList())
        if (entry.made == when)
            entry.makeAndLoad(*this);
}

void WholeClassroom::start(std::chrono::milliseconds titleAtLeast) {
    {
        // The title picture, the largest drawing of the start, is drawn on another processor while the
        // ABCs board is made, which comes before the title screen shows it.
        const platform::PictureInAdvance title("title", Form4::pictureSize());
        make(Made::atStart);
    }
    const qint64 left = titleShown_.isValid() ? titleAtLeast.count() - titleShown_.elapsed() : 0;
    if (left <= 0) {
        showAbcBoard();
        return;
    }
    // The event loop runs meanwhile: the title is redrawn when uncovered and its pointer re-fit answers.
    QTimer::singleShot(std::chrono::milliseconds(left), form1_.get(), [this] { showAbcBoard(); });
}

// The whole board at once: it is shown after it is made, so its first frame has everything on it.
void WholeClassroom::showAbcBoard() {
    form1_->show();
    form1_->raise();
    form1_->activateWindow();
}

void WholeClassroom::createTitleScreen() {
    make(Made::asTitleScreen);
    form4_->showWhole();
    titleShown_.start();
}

void WholeClassroom::loadBoards() {
    make(Made::withTheBoards);
    // The Letter Board offers the fonts the ABCs board's keys can take.
    for (const QString& font : letter::fontList())
        readMe_->Combo1.addItem(font);
    // A new screen size (another monitor, a changed resolution) re-fits every board at once, as the
    // title screen's re-fit does: no board is left larger or smaller than the screen.
    platform::Stage::instance()->ScreenChanged.connect([this] { fitAllBoards(); });
}

Color& WholeClassroom::color() {
    if (!color_) {
        color_ = std::make_unique<Color>(*this);
        color_->Form_Load();
    }
    return *color_;
}

void WholeClassroom::comeForward() {
    if (platform::Stage* stage = platform::Stage::instance()) {
        stage->raise();
        stage->activateWindow();
    }
}

void WholeClassroom::closeLaunchedTools() {
    if (form1_)
        form1_->closeLaunchedTools();
}

void WholeClassroom::fitAllBoards() {
    // The title screen keeps the size it chose for its picture.
    for (const BoardRow& entry : boardList()) {
        if (entry.made == Made::asTitleScreen)
            continue;
        fitToScreen(*entry.board(*this));
        // The drawing board's frame is placed from the board's new size.
        if (entry.board(*this) == form3_.get())
            form3_->placeFrame();
    }
}

void WholeClassroom::unloadBoardsForFarewell() {
    std::vector<const BoardRow*> leaving;
    for (const BoardRow& entry : boardList())
        if (entry.farewellTurn > 0)
            leaving.push_back(&entry);
    std::ranges::sort(leaving, {}, &BoardRow::farewellTurn);
    for (const BoardRow* entry : leaving)
        entry->board(*this)->unload();
}
