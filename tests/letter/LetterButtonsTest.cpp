// SPDX-License-Identifier: GPL-3.0-or-later
// The Letter Board's buttons show their whole captions on every screen: the design's widths were
// made for a narrower face, and "Save Letter" came out clipped at both edges of its button.
#include "LetterFixtures.h"

#include "platform/Screen.h"

#include <QImage>

namespace {

class LetterButtonsTest : public WritingModeTest, public testing::WithParamInterface<QSize> {
protected:
    // The boards take their sizes from the screen they load on.
    void SetUp() override {
        platform::Screen::overridePixels(GetParam());
        WritingModeTest::SetUp();
    }
    void TearDown() override {
        WritingModeTest::TearDown();
        platform::Screen::overridePixels(std::nullopt);
    }
};

// Where the caption's ink lies in the button, in its pixels; empty when it shows none.
QRect inkOf(QWidget* button) {
    const QImage shown = button->grab().toImage();
    QRect ink;
    for (int y = 1; y < shown.height() - 1; ++y)
        for (int x = 1; x < shown.width() - 1; ++x)
            if (qGray(shown.pixel(x, y)) < 100)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

TEST_P(LetterButtonsTest, EveryCaptionFitsInsideItsButtonAndTheRowStaysOnTheBoard) {
    ReadMe& b = board();
    const std::initializer_list<const platform::CommandButton*> row = {&b.Command1, &b.ClearMe, &b.SaveRM, &b.OldRM};
    for (const platform::CommandButton* button : row) {
        SCOPED_TRACE(button->caption().toStdString());
        QWidget* shown = button->widget();
        ASSERT_TRUE(shown->isVisible());
        const QRect ink = inkOf(shown);
        ASSERT_FALSE(ink.isEmpty());
        EXPECT_GE(ink.left(), 3) << "clipped at the left edge";
        EXPECT_LE(ink.right(), shown->width() - 4) << "clipped at the right edge";
    }
    for (auto left = row.begin(), right = left + 1; right != row.end(); ++left, ++right)
        EXPECT_LT((*left)->widget()->geometry().right(), (*right)->widget()->geometry().left());
    EXPECT_LE(b.OldRM.widget()->geometry().right(), b.client()->width() - 1);
}

INSTANTIATE_TEST_SUITE_P(Screens, LetterButtonsTest,
                         testing::Values(QSize(800, 600), QSize(1024, 768), QSize(1366, 768), QSize(2560, 1080),
                                         QSize(3840, 2160)),
                         [](const auto& shape) {
                             return std::to_string(shape.param.width()) + "x" + std::to_string(shape.param.height());
                         });

} // namespace
