// SPDX-License-Identifier: GPL-3.0-or-later
// A board switch as the child makes it: the press on a "Go To" label to the new board painted into
// the classroom's window on the X server.
#include "Measurements.h"

#include "abc/Form1.h"
#include "creative/Form2.h"
#include "platform/Label.h"
#include "shell/Classroom.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QMouseEvent>

namespace {

// Notes the first paint of one widget; the window's flush to the server follows in the same pass.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget* widget) : widget_(widget) { widget_->installEventFilter(this); }
    ~PaintWatch() override { widget_->removeEventFilter(this); }
    bool painted = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            painted = true;
        return false;
    }

private:
    QWidget* widget_;
};

void pressAndRelease(QWidget* target) {
    const QPointF at(target->width() / 2.0, target->height() / 2.0);
    const QPointF global = target->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
}

// Milliseconds from the press on `from` to the first paint of `to`, or -1 when it never painted.
double switchOnce(platform::Label& from, QWidget* to) {
    PaintWatch watch(to);
    QElapsedTimer timer;
    timer.start();
    pressAndRelease(from.widget());
    while (!watch.painted && timer.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    QCoreApplication::processEvents(); // the flush of what was painted
    return watch.painted ? timer.nsecsElapsed() / 1e6 : -1;
}

void settle(int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

} // namespace

QStringList boardSwitch(Classroom& room) {
    settle(1000);
    QList<double> times;
    int lost = 0;
    for (int i = 0; i < 21; ++i) {
        for (const auto& [from, to] : {std::pair{&room.form1().colorshapes, room.form2().client()},
                                       std::pair{&room.form2().Label1, room.form1().client()}}) {
            const double ms = switchOnce(*from, to);
            ms < 0 ? void(++lost) : times.append(ms);
            settle(300);
        }
    }
    const double m = median(times);
    return {row("board switch: press on \"Go To\" to the new board painted", QString("%1 ms").arg(m, 0, 'f', 1),
                QString("goal under one frame (16 ms): %1").arg(m < 16 && lost == 0 ? "met" : "NOT met"),
                QString("median of %1 switches between the ABCs and Colors & Shapes boards, xcb platform, "
                        "one window for the classroom%2")
                    .arg(times.size())
                    .arg(lost ? QString("; %1 never painted").arg(lost) : QString()))};
}
