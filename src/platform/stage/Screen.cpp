// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Screen.h"

#include "platform/ChromeStyle.h"

#include <QApplication>
#include <QFontDatabase>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace platform {
namespace {
// When set, pixels reports this size instead of the primary screen's.
std::optional<QSize> overridden;
// Raised by each noteScreenChanged, and so by each overridePixels call too.
int scaleGeneration = 0;
} // namespace

QSize Screen::pixels() {
    if (overridden)
        return *overridden;
    const QScreen* screen = QGuiApplication::primaryScreen();
    // With no screen the fallback is 640 x 480, a fifteenth of the design area.
    return screen ? screen->geometry().size() : QSize(designWidth / 15, designHeight / 15);
}

void Screen::overridePixels(std::optional<QSize> size) {
    overridden = size;
    noteScreenChanged();
}

double Screen::pixelsPerTwip() {
    const QSize px = pixels();
    // The smaller ratio keeps the whole design area on screen. For 1920 x 1080 that is min(0.2,
    // 0.15) = 0.15 pixels per twip.
    return std::min(double(px.width()) / designWidth, double(px.height()) / designHeight);
}

int Screen::toPixels(int twips) {
    return int(std::lround(twips * pixelsPerTwip()));
}

int Screen::toTwips(int pixels) {
    return int(std::lround(pixels / pixelsPerTwip()));
}

int Screen::width() {
    return toTwips(pixels().width());
}

int Screen::height() {
    return toTwips(pixels().height());
}

int Screen::fontPixels(double points) {
    // Points times 20 give twips. At 0.15 pixels per twip, 12 points come to 36 pixels, and the
    // result is never below 1.
    return std::max(1, int(std::lround(points * 20 * pixelsPerTwip())));
}

int Screen::generation() {
    return scaleGeneration;
}

void Screen::noteScreenChanged() {
    ++scaleGeneration;
    // Fonts are applied only once an application object exists; before that, only the generation
    // changes.
    if (qApp)
        ChromeStyle::applyFonts();
}

QStringList Screen::fonts() {
    return QFontDatabase::families();
}

} // namespace platform
