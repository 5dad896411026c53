// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/VScrollBar.h"

namespace platform {

VScrollBar::VScrollBar(Container* parent, const TwipsRect& rect, int min, int max)
    : Control(*parent, new QScrollBar(Qt::Vertical, parent->client()), rect) {
    bar()->setRange(min, max);
    QObject::connect(bar(), &QScrollBar::valueChanged, widget(), [this] {
        // While the thumb is held, each value step reports Scroll. Arrows, track clicks and
        // setValue report Change.
        if (bar()->isSliderDown())
            Scroll();
        else
            Change();
    });
    // Letting go of a dragged thumb reports Change for its final value.
    QObject::connect(bar(), &QScrollBar::sliderReleased, widget(), [this] { Change(); });
}

void VScrollBar::setRange(int min, int max) {
    bar()->setRange(min, max);
}

void VScrollBar::dragThumbTo(int value) {
    if (!userCanReach())
        return;
    // Holding the slider down makes the move report Scroll. Releasing it emits sliderReleased,
    // which reports Change, the same order as a real drag.
    bar()->setSliderDown(true);
    bar()->setSliderPosition(value);
    bar()->setSliderDown(false);
}

} // namespace platform
