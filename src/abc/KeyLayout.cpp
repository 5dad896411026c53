// SPDX-License-Identifier: GPL-3.0-or-later
#include "abc/KeyLayout.h"

namespace abc {

// Takes index 0 to 25; index 3 builds "D" + " " + "d" + " ", giving "D d ".
QString clickedLetterText(int index) {
    const QChar upper(QLatin1Char(static_cast<char>('A' + index)));
    return QString(upper) + ' ' + upper.toLower() + ' ';
}

QString clickedNumberText(int number) {
    return QString::number(number) + ' ';
}

} // namespace abc
