// SPDX-License-Identifier: GPL-3.0-or-later
// A stand-in for a desktop tool (a volume mixer, the mouse settings): a small real window. Its title
// is the command it was started as ("gnome-control-center mouse"), which tells a person watching which
// tool it stands for; the classroom finds its tools by their process, never by a title. Where
// PIPKIN_TOOL_LOG names a file, a window asked to close (its close button, a close request) adds its
// process id to it: a test tells a tool closed by its window from one whose process was ended.
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>

namespace {
class ToolWindow : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void closeEvent(QCloseEvent* event) override {
        QFile log(qEnvironmentVariable("PIPKIN_TOOL_LOG"));
        if (!log.fileName().isEmpty() && log.open(QIODevice::Append))
            log.write(QByteArray::number(QCoreApplication::applicationPid()) + " closed by its window\n");
        QLabel::closeEvent(event);
    }
};
} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QString title = QFileInfo(QString::fromLocal8Bit(argv[0])).fileName();
    if (argc > 1)
        title += ' ' + QString::fromLocal8Bit(argv[1]);
    ToolWindow window(title);
    window.setWindowTitle(title);
    window.resize(320, 200);
    window.show();
    return QApplication::exec();
}
