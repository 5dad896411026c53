// SPDX-License-Identifier: GPL-3.0-or-later
// Figures taken on the real program from outside: how long until its window is on the screen, and
// how much processor it uses while a child does nothing.
#include "Measurements.h"
#include "WindowWatch.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <unistd.h>

namespace {

constexpr int runs = 7;

const QString titleScreen = "   ABCs by Tobble";
const QString abcBoard = " Pipkin's Classroom  ";

struct Started {
    double drawn = -1;    // ms to the first frame of the window first shown
    double answered = -1; // ms to the end of its longest stall after its first frame (asked for only)
    double mapped = -1;   // ms to the window of the given caption mapped
};

// The classroom's first window is its title screen; the floor's is its only one.
Started startOnce(const QString& program, const QString& dir, const QString& first, const QString& caption,
                  bool askAnswer = false) {
    QProcess process;
    process.setWorkingDirectory(dir);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer timer;
    timer.start();
    process.start(program, {});
    Started started;
    if (millisecondsUntilDrawn(first, 20000) >= 0)
        started.drawn = timer.nsecsElapsed() / 1e6;
    if (askAnswer && started.drawn >= 0) {
        const double asked = timer.nsecsElapsed() / 1e6;
        if (const double waited = millisecondsUntilLongestWaitAnswered(first, caption, 20000); waited >= 0)
            started.answered = asked + waited;
    }
    if (millisecondsUntilMapped(caption, 20000) >= 0)
        started.mapped = timer.nsecsElapsed() / 1e6;
    process.terminate();
    if (!process.waitForFinished(5000))
        process.kill();
    process.waitForFinished(2000);
    return started;
}

// Nanoseconds on a processor so far, all the program's running threads together: the scheduler's own
// count (schedstat), not the clock ticks of /proc/PID/stat, whose 10 ms steps are a third of the goal.
qint64 cpuNanoseconds(qint64 pid) {
    qint64 total = 0;
    const QDir tasks(QString("/proc/%1/task").arg(pid));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat(tasks.filePath(task + "/schedstat"));
        if (stat.open(QIODevice::ReadOnly))
            total += QString::fromLatin1(stat.readAll()).section(' ', 0, 0).toLongLong();
    }
    return total;
}

} // namespace

double median(QList<double> values) {
    if (values.isEmpty())
        return -1;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

QString row(const QString& figure, const QString& value, const QString& comparison, const QString& note) {
    return QString("| %1 | %2 | %3 | %4 |").arg(figure, value, comparison, note);
}

// The title screen is drawn before the boards load and held for a second, so that a parent sees a
// picture rather than a flicker: its first frame is what the floor compares with, the ABCs board comes
// after the hold. The hold hides when the work is done: the boards are all made, and the ABCs board
// would show, when the event loop runs again after the longest stretch away from it. The title
// answers pings while it waits for its window to be mapped, before the boards are made: a single
// ping sent once it is drawn was answered there and measured the title, not the boards. Pinged
// every millisecond, the ping that waits longest is the one the boards' making held up.
QStringList measureStartup(const QString& program, const QString& startDir, const QString& floorProgram) {
    QList<double> title, ready, board, held, floor;
    for (int i = 0; i < runs; ++i) {
        floor << startOnce(floorProgram, startDir, "floor window", "floor window").drawn;
        const Started started = startOnce(program, startDir, titleScreen, abcBoard, true);
        title << started.drawn;
        ready << started.answered;
        board << started.mapped;
        held << (started.drawn < 0 || started.mapped < 0 ? -1 : started.mapped - started.drawn);
    }
    const double t = median(title), r = median(ready), b = median(board), h = median(held), f = median(floor);
    const double ratio = r >= 0 && f > 0 ? r / f : -1;
    return {row("start-up: the ABCs board ready, every board made (the title's hold of about 1 s not counted)",
                QString("%1 ms").arg(r, 0, 'f', 0),
                QString("floor %1 ms, %2x; goal within 3x: %3")
                    .arg(f, 0, 'f', 0)
                    .arg(ratio, 0, 'f', 1)
                    .arg(ratio >= 0 && ratio <= 3 ? "met" : "NOT met"),
                QString("median of %1, each run's ready between %2 and %3 ms; ready: the end of the longest "
                        "stretch, after the title is drawn, in which the classroom answers no window manager's "
                        "ping (one a millisecond until the ABCs board maps): every board made and every sound "
                        "device opened in it")
                    .arg(runs)
                    .arg(*std::min_element(ready.begin(), ready.end()), 0, 'f', 0)
                    .arg(*std::max_element(ready.begin(), ready.end()), 0, 'f', 0)),
            row("start-up: the title's first frame, then the ABCs board mapped (the floor: its first frame)",
                QString("%1 ms, then %2 ms").arg(t, 0, 'f', 0).arg(b, 0, 'f', 0),
                QString("floor %1 ms; goal: the title within 2x: %2; the title up about 1 s (%3 ms): %4")
                    .arg(f, 0, 'f', 0)
                    .arg(t >= 0 && t <= 2 * f ? "met" : "NOT met")
                    .arg(h, 0, 'f', 0)
                    .arg(h >= 990 ? "met" : "NOT met"),
                QString("median of %1; the title drawn whole before the boards load, all boards created and all "
                        "sound devices opened before the ABCs board")
                    .arg(runs))};
}

QStringList measureIdle(const QString& program, const QString& startDir) {
    QProcess process;
    process.setWorkingDirectory(startDir);
    process.start(program, {});
    if (millisecondsUntilMapped(" Pipkin's Classroom  ", 20000) < 0)
        return {row("idle CPU", "not measured", "", "the program never showed its board")};
    // Start-up settled, and the audio output closed after its quiet spell of two seconds: a thread that
    // ends inside the window would take its time out of the sum.
    QThread::sleep(4);
    const qint64 before = cpuNanoseconds(process.processId());
    QElapsedTimer timer;
    timer.start();
    QThread::sleep(10);
    const qint64 after = cpuNanoseconds(process.processId());
    const double seconds = timer.nsecsElapsed() / 1e9;
    process.terminate();
    process.waitForFinished(5000);
    const double percent = 100.0 * double(after - before) / 1e9 / seconds;
    return {row("idle CPU, ABCs board showing, nothing playing", QString("%1 % of one core").arg(percent, 0, 'f', 2),
                QString("goal under 0.3 %: %1").arg(percent < 0.3 ? "met" : "NOT met"),
                QString("over %1 s, the scheduler's time of every thread").arg(seconds, 0, 'f', 1))};
}
