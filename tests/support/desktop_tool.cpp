// SPDX-License-Identifier: LicenseRef-proprietary
// A stand-in for a desktop tool (a volume mixer, the mouse settings): a small real window. Its title
// is the command it was started as ("gnome-control-center mouse"), which tells a person watching which
// tool it stands for; the classroom finds its tools by their process, never by a title.
#include <QApplication>
#include <QFileInfo>
#include <QLabel>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QString title = QFileInfo(QString::fromLocal8Bit(argv[0])).fileName();
    if (argc > 1)
        title += ' ' + QString::fromLocal8Bit(argv[1]);
    QLabel window(title);
    window.setWindowTitle(title);
    window.resize(320, 200);
    window.show();
    return QApplication::exec();
}
