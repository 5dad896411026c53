// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ChromeStyle.h"

#include "platform/Screen.h"

#include <QApplication>
#include <QFont>
#include <QGuiApplication>
#include <QStyleFactory>
#include <algorithm>
#include <cmath>

namespace platform {
namespace {
// The screen the desktop style's sizes suit: 1024 x 768 shows the 9600 x 7200 design at this scale.
constexpr double plainPixelsPerTwip = 1024.0 / Screen::designWidth;

bool scalesWithBoards(QStyle::PixelMetric metric) {
    switch (metric) {
    case QStyle::PM_IndicatorWidth:
    case QStyle::PM_IndicatorHeight:
    case QStyle::PM_ExclusiveIndicatorWidth:
    case QStyle::PM_ExclusiveIndicatorHeight:
    case QStyle::PM_CheckBoxLabelSpacing:
    case QStyle::PM_RadioButtonLabelSpacing:
    case QStyle::PM_ScrollBarExtent:
    case QStyle::PM_ScrollBarSliderMin:
    case QStyle::PM_MenuBarHMargin:
    case QStyle::PM_MenuBarVMargin:
    case QStyle::PM_MenuBarItemSpacing:
    case QStyle::PM_MenuHMargin:
    case QStyle::PM_MenuVMargin:
    case QStyle::PM_SmallIconSize:
        return true;
    default:
        return false;
    }
}

// The font a menu had before any scaling, kept so that scaling twice never compounds.
QFont& plainMenuFont() {
    static QFont font = QApplication::font("QMenu");
    return font;
}
} // namespace

// Based on Fusion, the style Qt picks on a desktop without a platform theme, so every desktop draws
// the same chrome.
ChromeStyle::ChromeStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

double ChromeStyle::scale() {
    return std::max(1.0, Screen::pixelsPerTwip() / plainPixelsPerTwip);
}

void ChromeStyle::applyFonts() {
    QFont font = plainMenuFont();
    const double points = font.pointSizeF() > 0 ? font.pointSizeF() : 9.0;
    font.setPointSizeF(points * scale());
    QApplication::setFont(font, "QMenuBar");
    QApplication::setFont(font, "QMenu");
}

int ChromeStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
    const int plain = QProxyStyle::pixelMetric(metric, option, widget);
    return scalesWithBoards(metric) ? int(std::lround(plain * scale())) : plain;
}

// A menu's text grows with its font; the padding the style adds around it grows with the scale too.
QSize ChromeStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                                    const QWidget* widget) const {
    const QSize plain = QProxyStyle::sizeFromContents(type, option, contents, widget);
    if (type != CT_MenuBarItem && type != CT_MenuItem && type != CT_MenuBar)
        return plain;
    const QSize padding = plain - contents;
    return contents + QSize(int(std::lround(padding.width() * scale())), int(std::lround(padding.height() * scale())));
}

// Only the icons asked for without an option are kept: an option may change what is drawn, while
// without one the style looks at no more than the application's layout direction.
QIcon ChromeStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const {
    if (option != nullptr)
        return QProxyStyle::standardIcon(icon, option, widget);
    auto [kept, isNew] = icons_.try_emplace({icon, QGuiApplication::isRightToLeft()});
    if (isNew)
        kept->second = QProxyStyle::standardIcon(icon, option, widget);
    return kept->second;
}

} // namespace platform
