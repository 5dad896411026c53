// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbers/TimesTable.h"

namespace numbers {

QString timesTableRow(int table, int row) {
    // The product is worked out here from table and row, as an int.
    return QString::number(table) + " x " + QString::number(row) + " = " + QString::number(table * row);
}

} // namespace numbers
