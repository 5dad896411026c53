// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClassroomFixture.h"

#include "platform/MessageBox.h"
#include "platform/Runtime.h"

#include <QFile>
#include <QTest>

// The default copies every generated media file; a subclass returns false for a name to leave that
// file out, as HonoMissingFixture does for hono.WAV.
bool ClassroomFixture::wantsMediaFile(const QString&) const {
    return true;
}

QString ClassroomFixture::generatedMediaDir() {
    return QStringLiteral(PIPKIN_START_DIR);
}

// The media are copied and the current directory is moved to the temporary copy before
// WholeClassroom is built, so the room opens its files from there and its nowDir equals
// QDir::currentPath().
void ClassroomFixture::SetUp() {
    dir_ = std::make_unique<QTemporaryDir>();
    ASSERT_TRUE(dir_->isValid());
    const QDir media(generatedMediaDir());
    ASSERT_TRUE(media.exists()) << "the start directory was not generated: " << generatedMediaDir().toStdString();
    for (const QString& name : media.entryList(QDir::Files)) {
        if (wantsMediaFile(name)) {
            ASSERT_TRUE(QFile::copy(media.filePath(name), startFile(name)));
        }
    }
    previousDir_ = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir_->path()));
    // Captured message boxes are cleared and the runtime clock is set from an empty value, so no
    // state from an earlier test carries over.
    platform::MessageBox::clearCaptured();
    platform::Runtime::setClock({});
    room_ = std::make_unique<WholeClassroom>();
    room_->start();
}

void ClassroomFixture::TearDown() {
    // The room is destroyed first, so its devices are closed before the directory is restored and
    // the temporary copy is deleted.
    room_.reset();
    QDir::setCurrent(previousDir_);
    dir_.reset();
}

void ClassroomFixture::processEventsFor(int milliseconds) {
    QTest::qWait(milliseconds);
}

// The result is false when the condition is still false once the time runs out.
bool ClassroomFixture::waitFor(const std::function<bool()>& condition, int milliseconds) {
    return QTest::qWaitFor(condition, milliseconds);
}
