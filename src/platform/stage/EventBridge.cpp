// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/EventBridge.h"

#include "platform/Control.h"
#include "platform/Form.h"
#include "platform/Screen.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

namespace platform {

// Letters and digits keep Qt's own code; function keys are renumbered from 112, so F3 gives 112 +
// 2 = 114; listed keys get fixed codes; any other key keeps only the low 8 bits of Qt's code.
int keyCodeOf(const QKeyEvent* event) {
    const int key = event->key();
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return key;
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return 112 + (key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Shift:
        return 16;
    case Qt::Key_Control:
        return 17;
    case Qt::Key_Alt:
        return 18;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Space:
        return 32;
    case Qt::Key_PageUp:
        return 33;
    case Qt::Key_PageDown:
        return 34;
    case Qt::Key_End:
        return 35;
    case Qt::Key_Home:
        return 36;
    case Qt::Key_Left:
        return 37;
    case Qt::Key_Up:
        return 38;
    case Qt::Key_Right:
        return 39;
    case Qt::Key_Down:
        return 40;
    case Qt::Key_Insert:
        return 45;
    case Qt::Key_Delete:
        return 46;
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
        return 91;
    case Qt::Key_Super_R:
        return 92;
    case Qt::Key_Menu:
        return 93;
    default:
        return key & 0xFF;
    }
}

// Builds a bit mask of Shift 1, Ctrl 2 and Alt 4, so Ctrl+Shift gives 3; other modifiers are not
// counted.
int shiftStateOf(Qt::KeyboardModifiers modifiers) {
    return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) |
           (modifiers & Qt::AltModifier ? 4 : 0);
}

// Only one button is mapped; any button other than left, right or middle gives 0.
int buttonOf(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton:
        return buttonLeft;
    case Qt::RightButton:
        return buttonRight;
    case Qt::MiddleButton:
        return buttonMiddle;
    default:
        return 0;
    }
}

// Unlike buttonOf, this ORs together every button held, so left and right together give 3.
int buttonsOf(Qt::MouseButtons buttons) {
    return (buttons & Qt::LeftButton ? buttonLeft : 0) | (buttons & Qt::RightButton ? buttonRight : 0) |
           (buttons & Qt::MiddleButton ? buttonMiddle : 0);
}

// The widget becomes the bridge's Qt parent, so the bridge goes with it; mouse tracking lets moves
// with no button held reach MouseMove.
EventBridge::EventBridge(QWidget* widget, InputEvents& events, Control* control, bool clickOnRelease, bool handlesKeys)
    : QObject(widget), widget_(widget), events_(events), control_(control), clickOnRelease_(clickOnRelease),
      handlesKeys_(handlesKeys) {
    widget->installEventFilter(this);
    widget->setMouseTracking(true);
}

// Only one surface is remembered: after a second call, eventFilter ignores the first surface.
void EventBridge::reportMouseFrom(QWidget* surface) {
    surface_ = surface;
    surface->installEventFilter(this);
    surface->setMouseTracking(true);
    // What the surface leaves unhandled would travel on to the control and be reported twice.
    surface->setAttribute(Qt::WA_NoMousePropagation);
}

namespace {
bool isMouse(const QEvent* event) {
    return event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease ||
           event->type() == QEvent::MouseButtonDblClick || event->type() == QEvent::MouseMove;
}
} // namespace

bool EventBridge::eventFilter(QObject* watched, QEvent* event) {
    // Everything on other objects, and any non-mouse event from the surface, passes through
    // untouched.
    if (watched != widget_ && !(surface_ && watched == surface_ && isMouse(event)))
        return false;
    // A disabled control hears nothing; Qt only drops the event after the filters ran.
    const bool input = isMouse(event) || event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    if (input && !widget_->isEnabled())
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: {
        auto* mouseEvent = static_cast<QMouseEvent*>(event);
        // The position is in the coordinates of whichever widget was watched.
        const QPoint p = mouseEvent->position().toPoint();
        // On the control itself, "over" is tested against the control's rectangle. From the
        // surface, the point is mapped through global coordinates onto the control, and "over" is
        // tested against the surface instead.
        if (watched == widget_)
            return mouse(mouseEvent, p, widget_->rect().contains(p));
        // The surface may lie inside the control (a text area's viewport) or around it (a board's margins).
        return mouse(mouseEvent, widget_->mapFromGlobal(surface_->mapToGlobal(p)), surface_->rect().contains(p));
    }
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        if (!handlesKeys_)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        // KeyDown and KeyUp take the code by reference, so a handler may change it before the
        // return below reads it.
        int code = keyCodeOf(key);
        const int shift = shiftStateOf(key->modifiers());
        if (event->type() == QEvent::KeyPress)
            events_.KeyDown(code, shift);
        else
            events_.KeyUp(code, shift);
        // Returning true, when a handler set the code to 0, keeps the key from the widget.
        return code == 0;
    }
    // Focus is reported but never consumed, so the widget still gets its own focus handling.
    case QEvent::FocusIn:
        events_.GotFocus();
        return false;
    default:
        return false;
    }
}

// p is the event's position on the control itself; over says whether the pointer is over the control
// or a surface of it.
bool EventBridge::mouse(QMouseEvent* event, QPoint p, bool over) {
    const int x = Screen::toTwips(p.x());
    const int y = Screen::toTwips(p.y());
    const int shift = shiftStateOf(event->modifiers());
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        // A left press on a control whose drag mode is 1 starts the drag instead. It is not
        // reported as MouseDown, and the widget never sees it.
        if (control_ && control_->dragMode() == 1 && event->button() == Qt::LeftButton) {
            startDrag();
            return true;
        }
        // The press is remembered so that the matching release can count as a click.
        pressedInside_ = true;
        events_.MouseDown(buttonOf(event->button()), shift, x, y);
        return false;
    case QEvent::MouseButtonRelease: {
        if (dragging_) {
            // The grab sends the release here wherever the pointer is, so the drop target is found
            // under the global pointer position.
            const QPoint global = event->globalPosition().toPoint();
            finishDrag(QApplication::widgetAt(global), global);
            return true;
        }
        const bool wasPressed = pressedInside_;
        pressedInside_ = false;
        events_.MouseUp(buttonOf(event->button()), shift, x, y);
        // A click needs all four conditions. For example, pressing on the control and releasing
        // outside it gives MouseUp but no Click.
        if (clickOnRelease_ && wasPressed && over && event->button() == Qt::LeftButton)
            events_.Click();
        return false;
    }
    case QEvent::MouseButtonDblClick:
        if (dragging_)
            return true;
        // The release after a double-click ends it; it is not a second click.
        pressedInside_ = false;
        if (doubleClickPresses_)
            events_.MouseDown(buttonOf(event->button()), shift, x, y);
        if (clickOnRelease_)
            events_.DblClick();
        return false;
    default:
        // This branch handles MouseMove; moves are not reported while a drag is under way.
        if (!dragging_)
            events_.MouseMove(buttonsOf(event->buttons()), shift, x, y);
        return false;
    }
}

void EventBridge::startDrag() {
    dragging_ = true;
    // The grab keeps every mouse event on the control until finishDrag releases it. The drag
    // icon's hot spot is its top-left corner; with no icon, Qt's drag-move cursor is shown.
    widget_->grabMouse();
    const QPixmap icon = control_->dragIcon();
    QGuiApplication::setOverrideCursor(icon.isNull() ? QCursor(Qt::DragMoveCursor) : QCursor(icon, 0, 0));
}

void EventBridge::finishDrag(QWidget* target, QPoint globalPos) {
    // A second call returns at once, so the grab and the override cursor are undone exactly once.
    if (!dragging_)
        return;
    dragging_ = false;
    widget_->releaseMouse();
    QGuiApplication::restoreOverrideCursor();
    // The drop point, given in twips relative to the given widget.
    const auto twipsOn = [globalPos](const QWidget* w) {
        const QPoint local = w->mapFromGlobal(globalPos);
        return QPoint(Screen::toTwips(local.x()), Screen::toTwips(local.y()));
    };
    // Walks from the target up through its parents, and only the first control or board found gets
    // DragDrop. A null target, or a chain with neither, drops nowhere.
    for (QWidget* w = target; w; w = w->parentWidget()) {
        if (Control* c = Control::fromWidget(w)) {
            const QPoint at = twipsOn(w);
            c->DragDrop(control_, at.x(), at.y());
            return;
        }
        // A drop on a board's margin is placed on its design area, as every other board position.
        if (Form* f = Form::fromClient(w)) {
            // Coordinates are taken on the client area even when the drop lands on the page. For
            // example, with the client 100 px into the page, a drop at page x 40 becomes client x
            // −60 px, then twips.
            const QPoint at = twipsOn(f->client());
            f->DragDrop(control_, at.x(), at.y());
            return;
        }
    }
}

} // namespace platform
