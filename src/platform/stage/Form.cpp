// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Form.h"

#include "platform/EventBridge.h"
#include "platform/Screen.h"
#include "platform/Stage.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QVariant>
#include <algorithm>

namespace platform {
namespace {
const char* const formProperty = "pipkinForm";
} // namespace

Form::Form(const QString& caption, OleColor backColor)
    : QMainWindow(&Stage::acquire(), Qt::Widget), page_(new QWidget(this)), client_(new QWidget(page_)),
      bridge_(new EventBridge(client_, *this, nullptr, true, false)), back_(backColor),
      layoutGeneration_(Screen::generation()) {
    // A main window always makes itself a window of its own: a board is a page of the classroom's.
    setWindowFlags(Qt::Widget);
    // Boards are created hidden: the window shows only the pages shown explicitly.
    QMainWindow::setVisible(false);
    setWindowTitle(caption);
    setCentralWidget(page_);
    // Opaque, so that the pages under the one in front are not painted: the title picture under the
    // ABCs board took 20 ms of the first frame, for nothing anyone sees.
    setAutoFillBackground(true);
    for (QWidget* surface : {page_, client_}) {
        surface->setProperty(formProperty, QVariant::fromValue(quintptr(this)));
        surface->setAutoFillBackground(true);
    }
    client_->setFocusPolicy(Qt::ClickFocus);
    // A press on a margin is a press on the board, at its place left of (or above) the design area.
    bridge_->reportMouseFrom(page_);
    client_->setAttribute(Qt::WA_NoMousePropagation);
    setBackColor(backColor);
    page_->installEventFilter(this);
}

Form::~Form() {
    Deactivate.connect({}); // the board's own handlers are gone already
    // Out of the window before it may go with the last board, so the window never deletes a board.
    QMainWindow::setVisible(false);
    if (Stage* stage = Stage::instance())
        stage->pageHidden(*this);
    setParent(nullptr);
    Stage::release();
}

Form* Form::frontBoard() {
    const Stage* stage = Stage::instance();
    return stage ? stage->front() : nullptr;
}

void Form::setVisible(bool visible) {
    Stage& stage = *Stage::instance();
    if (visible) {
        QMainWindow::setVisible(true);
        stage.pageShown(*this);
    } else {
        QMainWindow::setVisible(false);
        stage.pageHidden(*this);
    }
}

Form* Form::fromClient(const QWidget* widget) {
    if (!widget)
        return nullptr;
    const QVariant v = widget->property(formProperty);
    return v.isValid() ? reinterpret_cast<Form*>(v.value<quintptr>()) : nullptr;
}

int Form::left() const {
    return Screen::toTwips(geometry().x());
}
int Form::top() const {
    return Screen::toTwips(geometry().y());
}
int Form::width() const {
    return Screen::toTwips(geometry().width());
}
int Form::height() const {
    return Screen::toTwips(geometry().height());
}
int Form::clientWidth() const {
    return Screen::toTwips(client_->width());
}
int Form::clientHeight() const {
    return Screen::toTwips(client_->height());
}

void Form::setLeft(int twips) {
    QRect g = geometry();
    g.moveLeft(Screen::toPixels(twips));
    setGeometry(g);
}

void Form::setTop(int twips) {
    QRect g = geometry();
    g.moveTop(Screen::toPixels(twips));
    setGeometry(g);
}

void Form::setWidth(int twips) {
    QRect g = geometry();
    g.setWidth(std::clamp(Screen::toPixels(twips), 1, Screen::pixels().width()));
    setGeometry(g);
    layOutClient();
}

void Form::setHeight(int twips) {
    QRect g = geometry();
    g.setHeight(std::clamp(Screen::toPixels(twips), 1, Screen::pixels().height()));
    setGeometry(g);
    layOutClient();
}

// A hidden window lays out its client area only when it is shown, yet boards load hidden and place
// their controls from the client size: lay it out at once. The layout may already have run for an
// earlier size (a board shown and hidden again), so it is invalidated first.
void Form::layOutClient() {
    if (isVisible())
        return; // a shown window gets its resize event and lays itself out
    if (QLayout* frame = layout()) {
        frame->invalidate();
        frame->activate();
    }
    placeDesignArea();
}

// The design area at the screen's scale, centred; a board smaller than that (the mixer, the title)
// is all design area.
void Form::placeDesignArea() {
    if (clientFillsPage_) {
        client_->setGeometry(page_->rect());
        return;
    }
    const QSize design(Screen::toPixels(Screen::designWidth), Screen::toPixels(Screen::designHeight));
    const QSize size = design.boundedTo(page_->size());
    client_->setGeometry(
        QRect(QPoint((page_->width() - size.width()) / 2, (page_->height() - size.height()) / 2), size));
}

void Form::setClientFillsPage(bool fills) {
    clientFillsPage_ = fills;
    placeDesignArea();
}

void Form::setEveryPressDraws(bool draws) {
    bridge_->setDoubleClickPresses(draws);
}

void Form::setBackColor(OleColor color) {
    back_ = color;
    for (QWidget* surface : {page_, client_}) {
        QPalette pal = surface->palette();
        pal.setColor(QPalette::Window, toQColor(color));
        surface->setPalette(pal);
    }
}

void Form::setMousePointer(int pointer) {
    pointer_ = pointer;
    for (QWidget* surface : {page_, client_}) {
        if (pointer == 99 && customCursor_.shape() == Qt::BitmapCursor)
            surface->setCursor(customCursor_);
        else
            surface->unsetCursor();
    }
}

void Form::setMouseIcon(const QCursor& cursor) {
    customCursor_ = cursor;
    setMousePointer(pointer_);
}

void Form::unload() {
    Unload();
    hide();
}

bool Form::eventFilter(QObject* watched, QEvent* event) {
    if (watched == page_ && event->type() == QEvent::Resize)
        placeDesignArea();
    return false;
}

bool Form::takeKey(QWidget& widget, QKeyEvent& key) {
    QWidget* w = &widget;
    if (redirecting_ || Stage::pageOf(w) != this || !w->isEnabled())
        return false;
    // A key reaches the board once: at the widget it was sent to, before that widget sees it.
    // Keys a control ignores travel on to its parents; those later stops are not new keys.
    QWidget* focus = focusedWidget();
    const bool firstStop = focus ? w == focus : w == client_ || w == this;
    if (!firstStop || (!keyPreview_ && w != client_ && w != this))
        return false;
    int code = keyCodeOf(&key);
    const int shift = shiftStateOf(key.modifiers());
    if (key.type() == QEvent::KeyRelease) {
        KeyUp(code, shift);
        return code == 0;
    }
    KeyDown(code, shift);
    return code == 0 || redirectToNewFocus(w, key);
}

// The board's key preview may move the focus (the ABCs board sends every key to its typing box): the
// key that moved it is then the first key of the widget that has the focus now, not lost on the one
// it left.
bool Form::redirectToNewFocus(const QWidget* from, const QKeyEvent& key) {
    QWidget* now = focusedWidget();
    if (!now || now == from || !now->isVisible() || !now->isEnabled())
        return false;
    // Moving on with Tab, and pressing with Space or Enter, belong to the control that had the focus.
    switch (key.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return false;
    default:
        break;
    }
    QKeyEvent copy(key.type(), key.key(), key.modifiers(), key.nativeScanCode(), key.nativeVirtualKey(),
                   key.nativeModifiers(), key.text(), key.isAutoRepeat(), key.count());
    redirecting_ = true;
    QApplication::sendEvent(now, &copy);
    redirecting_ = false;
    return true;
}

void Form::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowTitleChange)
        if (Stage* stage = Stage::instance())
            stage->pageCaptionChanged(*this);
}

void Form::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    if (layoutGeneration_ != Screen::generation()) {
        layoutGeneration_ = Screen::generation();
        placeDesignArea();
        relayoutChildren();
    }
    Resize();
}

} // namespace platform
