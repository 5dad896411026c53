// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The toolkit's own chrome (menu bar and menus, check and radio indicators, scroll bars) at the boards'
// scale: the desktop style sizes it for a 96 dpi screen, so at 4K a 13 px tick box would sit beside
// 60 px captions, too small for a parent to read or hit. On screens up to 1024 x 768 it stays as the
// style draws it; larger screens grow it by the boards' twips scale against that size.
#include <QIcon>
#include <QProxyStyle>
#include <map>
#include <utility>

namespace platform {

class ChromeStyle : public QProxyStyle {
public:
    ChromeStyle();
    // How much larger than the style's own the chrome is on the current screen (1 and up).
    static double scale();
    // Makes the application's chrome fonts follow the current scale; run again when the scale changes.
    static void applyFonts();

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override;
    // Every board's menu bar asks for the same extension-button icon as it is made, and the style
    // reads its picture files afresh each time: at start-up, ten boards' worth of file reads.
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;

private:
    mutable std::map<std::pair<StandardPixmap, bool>, QIcon> icons_;
};

} // namespace platform
