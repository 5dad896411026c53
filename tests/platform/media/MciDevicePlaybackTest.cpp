// SPDX-License-Identifier: GPL-3.0-or-later
#include "MediaFixtures.h"

#include "platform/media/MciDevice.h"

#include <QFileInfo>
#include <algorithm>
#include <cstdlib>
#include <memory>

using platform::media::MciDevice;

namespace media_test {
namespace {

// Writes a 440 Hz sine of the given length at amplitude 16000, then opens it as a wave device. It
// checks with EXPECT rather than ASSERT because gtest's ASSERT macros only work in functions
// returning void.
std::unique_ptr<MciDevice> openWav(const QString& path, double seconds) {
    EXPECT_TRUE(writeWav(path, sineSamples(seconds, 440, 16000)));
    auto device = std::make_unique<MciDevice>();
    device->setDeviceType(QStringLiteral("WaveAudio"));
    device->setFileName(path);
    EXPECT_TRUE(device->command(QStringLiteral("Open")));
    return device;
}

class MciDevicePlaybackTest : public AudioTest {};

TEST_F(MciDevicePlaybackTest, PrevAfterPlayKeepsTheSoundAndASecondPlayStartsItAgain) {
    auto device = openWav(path("b.WAV"), 2.0);
    ASSERT_TRUE(device->atStart());

    // Prev straight after play rewinds to the start but leaves the sound running, and one play has
    // been counted so far.
    EXPECT_TRUE(device->command(QStringLiteral("play")));
    EXPECT_TRUE(device->command(QStringLiteral("prev")));
    EXPECT_TRUE(device->isPlaying()) << "prev cut off the sound";
    EXPECT_TRUE(device->atStart());
    EXPECT_EQ(device->playsStarted(), 1);

    // The same key clicked again while its sound still plays: heard from the start again.
    EXPECT_TRUE(device->command(QStringLiteral("play")));
    // Play while the sound still runs counts as a second start, so playsStarted goes from 1 to 2
    // without the first sound having ended.
    EXPECT_TRUE(device->command(QStringLiteral("prev")));
    EXPECT_TRUE(device->isPlaying());
    EXPECT_EQ(device->playsStarted(), 2);
}

// Two devices on two files must both report playing at once; neither play may cut the other off.
TEST_F(MciDevicePlaybackTest, DifferentDevicesSoundAtTheSameTime) {
    auto first = openWav(path("a.WAV"), 2.0);
    auto second = openWav(path("hono.WAV"), 2.0);
    EXPECT_TRUE(first->command(QStringLiteral("play")));
    EXPECT_TRUE(second->command(QStringLiteral("play")));
    EXPECT_TRUE(first->isPlaying());
    EXPECT_TRUE(second->isPlaying());
}

TEST_F(MciDevicePlaybackTest, PlayAtTheEndDoesNothingUntilTheDeviceIsRewound) {
    // A 0.1 s sound ends well inside the 3000 ms wait, leaving the position at the end rather than
    // at the start.
    auto device = openWav(path("dip.WAV"), 0.1);
    ASSERT_TRUE(device->command(QStringLiteral("play")));
    ASSERT_TRUE(waitUntil([&] { return !device->isPlaying(); }, 3000));
    EXPECT_FALSE(device->atStart());

    // At the end a play is refused and not counted; only seek back to the start makes the next
    // play count as the second.
    EXPECT_FALSE(device->command(QStringLiteral("play")));
    EXPECT_EQ(device->playsStarted(), 1);

    EXPECT_TRUE(device->command(QStringLiteral("seek")));
    EXPECT_TRUE(device->atStart());
    EXPECT_TRUE(device->command(QStringLiteral("play")));
    EXPECT_EQ(device->playsStarted(), 2);
}

TEST_F(MciDevicePlaybackTest, StopEndsTheSoundAtOnceAndPlayGoesOnFromThere) {
    auto device = openWav(path("ding.WAV"), 2.0);
    ASSERT_TRUE(device->command(QStringLiteral("play")));
    // Waiting 100 ms lets the sound get under way, so stop leaves it part-way: not playing and not
    // at the start.
    spinFor(100);
    EXPECT_TRUE(device->command(QStringLiteral("stop")));
    EXPECT_FALSE(device->isPlaying());
    EXPECT_FALSE(device->atStart());
    // A second stop finds nothing playing and reports failure.
    EXPECT_FALSE(device->command(QStringLiteral("stop")));

    EXPECT_TRUE(device->command(QStringLiteral("play")));
    EXPECT_TRUE(device->isPlaying());
}

TEST_F(MciDevicePlaybackTest, CloseSilencesAndANewFileReopens) {
    auto device = openWav(path("a.WAV"), 2.0);
    ASSERT_TRUE(writeWav(path("z.WAV"), sineSamples(0.2, 660, 8000)));
    ASSERT_TRUE(device->command(QStringLiteral("play")));
    EXPECT_TRUE(device->command(QStringLiteral("close")));
    EXPECT_FALSE(device->isPlaying());

    // The name differs from the file on disk only in case ("Z.wav" against "z.WAV"); open must
    // find it, and openedFile reports the name as written on disk.
    device->setFileName(path("Z.wav"));
    EXPECT_TRUE(device->command(QStringLiteral("open")));
    EXPECT_EQ(device->openedFile(), path("z.WAV"));
}

// The disk driver writes what was mixed to a file: proof that a play is really heard, and nothing else is.
class DiskOutputTest : public AudioTest, public testing::WithParamInterface<bool> {
protected:
    QByteArray driver() const override { return "disk"; }
};

TEST_P(DiskOutputTest, OnlyAPlayPutsSoundIntoTheOutput) {
    const bool play = GetParam();
    {
        auto device = openWav(path("a.WAV"), 0.3);
        if (play) {
            ASSERT_TRUE(device->command(QStringLiteral("play")));
            ASSERT_TRUE(waitUntil([&] { return !device->isPlaying(); }, 5000)) << "the sound never ended";
        }
        // A quarter of a second of output written: long enough for a sound to show, or its silence to.
        ASSERT_TRUE(waitUntil([&] { return QFileInfo(path("out.raw")).size() >= 44100; }, 5000));
    } // the last device gone closes the audio and flushes the file
    const std::vector<int16_t> mixed = readRawSamples(path("out.raw"));
    // 44100 bytes of 16-bit output hold 22050 samples, so at least 11025 are demanded before
    // judging loudness.
    ASSERT_GT(mixed.size(), 44100u / 4) << "the disk driver wrote too little";
    // The projection compares magnitudes but returns the signed sample, so its absolute value is
    // taken again below.
    const auto loudest = std::ranges::max(mixed, {}, [](int16_t s) { return std::abs(int{s}); });
    if (play) {
        // The source peaks at 16000; anything above 2000 counts as heard.
        EXPECT_GT(std::abs(int{loudest}), 2000);
    } else {
        // Without a play the output must be exact digital silence, every sample zero.
        EXPECT_EQ(loudest, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(PlayOrNot, DiskOutputTest, testing::Bool(), [](const testing::TestParamInfo<bool>& caseInfo) {
    return caseInfo.param ? "Play" : "Silence";
});

} // namespace
} // namespace media_test
