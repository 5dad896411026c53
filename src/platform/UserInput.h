// SPDX-License-Identifier: LicenseRef-proprietary
#pragma once
// Real Qt mouse events sent to a widget, so a press from assistive technology reaches a control
// exactly as the child's mouse does (event filters and disabled widgets take part). The tests drive
// the boards through these too.
#include <QPoint>

class QWidget;

namespace platform::input {

void press(QWidget* widget, QPoint pos, int button);
void release(QWidget* widget, QPoint pos, int button);
void click(QWidget* widget, QPoint pos);
void doubleClick(QWidget* widget, QPoint pos);

} // namespace platform::input
