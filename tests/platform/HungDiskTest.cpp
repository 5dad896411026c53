// SPDX-License-Identifier: GPL-3.0-or-later
// A disk that stops answering (a FUSE file system whose look-ups and reads wait for good, as a hung
// network share or a failing USB stick does) under media names of the start folder: every read and
// every look-up of such a name gives up after the patience and counts as unreadable, a second one at
// once, and names beside it are found as quickly as ever.
#include "platform/Files.h"
#include "platform/Pictures.h"
#include "platform/ResolvePath.h"
#include "platform/SafeFiles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace platform;

namespace {

constexpr qint64 kSlack = 2000;

class HungDiskTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (::access("/dev/fuse", R_OK | W_OK) != 0 || ::geteuid() != 0)
            GTEST_SKIP() << "mounting a FUSE file system needs /dev/fuse and root";
        ASSERT_TRUE(QDir(dir.path()).mkpath("hung"));
        disk.start("/usr/bin/python3", {PIPKIN_HUNG_DISK, mountpoint()});
        ASSERT_TRUE(disk.waitForReadyRead(10000)) << disk.readAllStandardError().toStdString();
        ASSERT_EQ(disk.readLine().trimmed(), "mounted");
        for (const char* name : {"TEDDY.ICO", "teddy.cur", "write.txt", "a.WAV"})
            ASSERT_TRUE(QFile::link(mountpoint() + "/" + name, path(name)));
        QFile beside(path("TEDBYE.ICO"));
        ASSERT_TRUE(beside.open(QIODevice::WriteOnly));
    }
    void TearDown() override {
        if (disk.state() == QProcess::NotRunning)
            return;
        disk.kill();
        disk.waitForFinished();
        QProcess::execute("umount", {"-l", mountpoint()});
    }
    QString mountpoint() const { return dir.path() + "/hung"; }
    QString path(const QString& name) const { return dir.path() + "/" + name; }

    QTemporaryDir dir;
    QProcess disk;
};

qint64 msTaken(const std::function<void()>& work) {
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.elapsed();
}

struct HungCase {
    const char* what;
    std::function<bool(const QString& start)> unreadable;
};

class HungNamesTest : public HungDiskTest, public ::testing::WithParamInterface<HungCase> {};

TEST_P(HungNamesTest, GiveUpAfterThePatienceAndAtOnceTheNextTime) {
    bool unreadable = false;
    const qint64 first = msTaken([&] { unreadable = GetParam().unreadable(dir.path()); });
    EXPECT_TRUE(unreadable) << GetParam().what;
    EXPECT_LT(first, kFilePatienceMs + kSlack) << GetParam().what;
    const qint64 again = msTaken([&] { unreadable = GetParam().unreadable(dir.path()); });
    EXPECT_TRUE(unreadable) << GetParam().what;
    EXPECT_LT(again, kSlack) << GetParam().what << ": the same wait again";
}

INSTANTIATE_TEST_SUITE_P(
    Names, HungNamesTest,
    ::testing::Values(
        HungCase{"a teddy's picture",
                 [](const QString& start) {
                     return !loadPictureFitting(filePath(start, "teddy.ico"), {64, 64});
                 }},
        HungCase{"a pointer", [](const QString& start) { return !loadCursor(filePath(start, "TEDDY.CUR")); }},
        HungCase{"a picture", [](const QString& start) { return !loadPicture(filePath(start, "TEDDY.ICO")); }},
        HungCase{"a letter", [](const QString& start) { return !readWholeFile(filePath(start, "write.txt")); }},
        HungCase{"a sound", [](const QString& start) {
                     return !readRegularFile(resolveExistingPath(start + "/A.wav"), 1 << 20).ok();
                 }}));

// Listing the start folder to match a name without regard to case used to ask the disk about every
// entry, so one hung link held the look-up of any other name.
TEST_F(HungDiskTest, NamesBesideAHungLinkAreFoundAtOnce) {
    QString found;
    const qint64 took = msTaken([&] { found = filePath(dir.path(), "tedbye.ico"); });
    EXPECT_EQ(found, path("TEDBYE.ICO"));
    EXPECT_LT(took, kSlack);
    EXPECT_EQ(resolvePathForWriting(dir.path() + "/VOICE.wav"), dir.path() + "/VOICE.wav");
    EXPECT_EQ(filePath(dir.path(), "write.txt"), path("write.txt")) << "a link is found without asking its disk";
}

} // namespace
