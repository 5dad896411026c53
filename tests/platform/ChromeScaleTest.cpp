// SPDX-License-Identifier: GPL-3.0-or-later
// The toolkit's chrome grows with the boards: at 4K the menu bar, its menus, the check and radio
// indicators and the scroll bars' arrows are sized like the 55-60 px captions beside them, and up to a
// 1024 x 768 screen they stay as the desktop style draws them.
#include "platform/CheckBox.h"
#include "platform/ChromeStyle.h"
#include "platform/Form.h"
#include "platform/Menu.h"
#include "platform/OptionButton.h"
#include "platform/Screen.h"
#include "platform/VScrollBar.h"

#include <QApplication>
#include <QMenuBar>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QStyleOptionSlider>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace platform;

namespace {

struct Chrome {
    Form board{"Chrome"};
    CheckBox check{&board, {240, 240, 2400, 600}, "Tick"};
    OptionButton option{&board, {240, 1000, 2400, 600}, "Choose"};
    VScrollBar bar{&board, {3000, 240, 435, 3375}, 0, 255};
    Menu file{&board, "File"};
    Menu open{&file, "Open"};
};

struct Measure {
    const char* what;
    std::function<int(Chrome&)> pixels;
};

void PrintTo(const Measure& m, std::ostream* os) {
    *os << m.what;
}

int indicator(QWidget* w, QStyle::SubElement element) {
    QStyleOptionButton option;
    option.initFrom(w);
    return w->style()->subElementRect(element, &option, w).height();
}

int arrow(QWidget* w) {
    QStyleOptionSlider option;
    option.initFrom(w);
    option.orientation = Qt::Vertical;
    option.maximum = 255;
    return w->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarAddLine, w).height();
}

class ChromeScaleTest : public ::testing::TestWithParam<Measure> {
protected:
    void TearDown() override { Screen::overridePixels(std::nullopt); }
    // The measure on a screen of this size, the chrome made afresh as a board made there would be.
    static int measuredAt(QSize screen, const Measure& m) {
        Screen::overridePixels(screen);
        auto chrome = std::make_unique<Chrome>();
        chrome->board.setGeometry(QRect({0, 0}, screen));
        return m.pixels(*chrome);
    }
};

TEST_P(ChromeScaleTest, GrowsWithTheBoardsAt4KAndStaysPlainUpTo1024x768) {
    const Measure& m = GetParam();
    const int plain = measuredAt({1024, 768}, m);
    EXPECT_EQ(measuredAt({800, 600}, m), plain) << "small screens keep the style's own size";
    const int at4k = measuredAt({3840, 2160}, m);
    // 3840 x 2160 shows the design at 2160 / 768 times the scale of 1024 x 768.
    EXPECT_NEAR(double(at4k) / plain, 2160.0 / 768, 0.35) << plain << " -> " << at4k;
    EXPECT_GE(at4k, 36) << "readable and hittable beside 55-60 px text";
}

// Against Fusion's own sizes: the plain chrome is the style's, not a guess of the test.
TEST(ChromeStyleTest, PlainSizesAreTheDesktopStylesOwn) {
    Screen::overridePixels(QSize(1024, 768));
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create("Fusion"));
    EXPECT_EQ(ChromeStyle::scale(), 1.0);
    for (const QStyle::PixelMetric metric :
         {QStyle::PM_IndicatorWidth, QStyle::PM_ExclusiveIndicatorHeight, QStyle::PM_ScrollBarExtent})
        EXPECT_EQ(QApplication::style()->pixelMetric(metric), fusion->pixelMetric(metric)) << metric;
    Screen::overridePixels(std::nullopt);
}

// The icons kept from the first ask are the style's own, and after the application turns right to
// left it gets the mirrored ones rather than those kept before.
TEST(ChromeStyleTest, KeptIconsAreTheStylesOwnInEachDirection) {
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create("Fusion"));
    const auto image = [](const QIcon& icon) { return icon.pixmap(QSize(16, 16)).toImage(); };
    QImage shown[2];
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft, Qt::LeftToRight}) {
        QGuiApplication::setLayoutDirection(direction);
        for (int ask = 0; ask < 2; ++ask) {
            shown[direction == Qt::RightToLeft] = image(QApplication::style()->standardIcon(QStyle::SP_ArrowBack));
            EXPECT_EQ(shown[direction == Qt::RightToLeft], image(fusion->standardIcon(QStyle::SP_ArrowBack)))
                << "ask " << ask << (direction == Qt::RightToLeft ? ", right to left" : ", left to right");
        }
    }
    EXPECT_NE(shown[0], shown[1]);
}

INSTANTIATE_TEST_SUITE_P(
    Chrome, ChromeScaleTest,
    ::testing::Values(Measure{"menu bar", [](Chrome& c) { return c.board.menuBar()->sizeHint().height(); }},
                      Measure{"menu item",
                              [](Chrome& c) {
                                  QMenu* menu = c.board.menuBar()->actions().front()->menu();
                                  menu->ensurePolished();
                                  menu->adjustSize();
                                  return menu->actionGeometry(menu->actions().front()).height();
                              }},
                      Measure{"check indicator",
                              [](Chrome& c) { return indicator(c.check.widget(), QStyle::SE_CheckBoxIndicator); }},
                      Measure{"radio indicator",
                              [](Chrome& c) { return indicator(c.option.widget(), QStyle::SE_RadioButtonIndicator); }},
                      Measure{"scroll bar arrow", [](Chrome& c) { return arrow(c.bar.widget()); }}),
    [](const auto& measure) {
        std::string name = measure.param.what;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

} // namespace
