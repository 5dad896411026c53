// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbers/CountingPicture.h"

#include <algorithm>

CountingPicture CountingPicture::of(const QString& shownNumber) {
    // An empty shown number counts as 0.
    const QString text = shownNumber.isEmpty() ? QStringLiteral("0") : shownNumber;
    const int value = text.toInt();
    CountingPicture picture;
    // The ones digit is the last character, so "-7" gives "7" and a count of 7.
    picture.onesDigit = text.right(1);
    picture.onesCount = picture.onesDigit.toInt();
    // 10, -10 and 20 are whole tens: bars only, with no unit faces.
    if (value == 10 || value == -10 || value == 20) {
        picture.tensDigit = value == 20 ? QStringLiteral("2") : QStringLiteral("1");
        picture.tensShown = true;
        picture.tenBars = value == 20 ? 2 : 1;
    } else if (value >= 11 && value <= 19) {
        picture.tensDigit = QStringLiteral("1");
        picture.tensShown = true;
        picture.tenBars = 1;
        // For example, 14 shows tens "1", one bar and 4 faces.
        picture.unitFaces = value - 10;
    } else {
        // -9..9: only unit faces; the tens digit is "0" and stays hidden.
        picture.tensDigit = QStringLiteral("0");
        // A negative number such as "-3" keeps its ones digit, so it shows 3 faces.
        picture.unitFaces = std::clamp(picture.onesCount, 0, 9);
    }
    return picture;
}
