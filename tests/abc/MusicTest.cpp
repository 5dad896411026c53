// SPDX-License-Identifier: GPL-3.0-or-later
#include "AbcBoardFixture.h"

#include <QCoreApplication>
#include <memory>

namespace {

class MusicTest : public AbcBoardFixture {
protected:
    // The generated tunes last a while; a tune of one note ends by itself within a few seconds.
    void useShortTune() { ASSERT_TRUE(media_test::writeBytes(startFile("music1.mid"), media_test::oneNoteMidi())); }
    // MMControl41 is the one device all three tunes play through.
    platform::MediaDevice& music() { return board().MMControl41; }
    // The mixer reports a tune's end by posting to this thread, and a restart would follow from it:
    // once a marker posted now has arrived, every earlier report has been handled.
    static void deliverPendingNotifications() {
        // The flag is shared, so it outlives this call even if waitFor gives up before the queued
        // lambda runs.
        auto arrived = std::make_shared<bool>(false);
        // A queued call on qApp runs after the events already posted to this thread, which is what
        // makes it a marker.
        QMetaObject::invokeMethod(
            qApp, [arrived] { *arrived = true; }, Qt::QueuedConnection);
        ASSERT_TRUE(waitFor([&] { return *arrived; }));
    }
};

} // namespace

TEST_F(MusicTest, KeepPlayingStartsTheTuneAgainAtItsEndUntilStopAndPlayOneTimeDoesNot) {
    useShortTune();
    // Check2 toggles from "Play 1 Time" to "Keep Playing" and hands the focus back to the typing
    // box.
    board().Check2.click();
    EXPECT_EQ(board().Check2.caption(), "Keep Playing");
    EXPECT_TRUE(board().Text1.hasFocus());
    // Label7 starts music1.mid, sets the label to "Music" and shows TEDBYE.ICO.
    board().Label7.click();
    EXPECT_EQ(board().Label1.caption(), "Music");
    EXPECT_TRUE(board().Image1.pictureFile().endsWith("TEDBYE.ICO"));
    EXPECT_TRUE(music().openedFile().endsWith("music1.mid"));
    EXPECT_TRUE(music().isPlaying());
    EXPECT_EQ(music().playsStarted(), 1);
    // A second start can only come from the restart at the short tune's end; the wait allows up to
    // 15000 ms.
    ASSERT_TRUE(waitFor([&] { return music().playsStarted() == 2; }, 15000)) << "the tune did not start again";
    EXPECT_TRUE(music().isPlaying());

    board().Stopmusic.click();
    EXPECT_FALSE(music().isPlaying());
    EXPECT_EQ(board().Label1.caption(), "Stop");
    EXPECT_TRUE(board().Image1.pictureFile().endsWith("TEDDY.ICO"));
    EXPECT_TRUE(board().Text1.hasFocus());
    // After the pending end reports are drained, the count must still be 2, so a tune stopped by
    // hand is not restarted.
    deliverPendingNotifications();
    EXPECT_EQ(music().playsStarted(), 2) << "a stopped tune came back";

    // Back to "Play 1 Time": this play is the third start, and after its natural end the count
    // must stay at 3.
    board().Check2.click();
    EXPECT_EQ(board().Check2.caption(), "Play 1 Time");
    board().Label7.click();
    EXPECT_EQ(music().playsStarted(), 3);
    ASSERT_TRUE(waitFor([&] { return !music().isPlaying(); }, 15000)) << "the tune never ended";
    deliverPendingNotifications();
    EXPECT_EQ(music().playsStarted(), 3) << "a tune played once came back";
}

TEST_F(MusicTest, StartingAnotherTuneClosesTheFirst) {
    board().Label7.click();
    EXPECT_TRUE(music().openedFile().endsWith("music1.mid"));
    EXPECT_TRUE(music().isPlaying());
    // Each music label reopens the same device with its own file, so three clicks give three
    // starts on one device.
    board().Label8.click();
    EXPECT_TRUE(music().openedFile().endsWith("music2.mid"));
    EXPECT_TRUE(music().isPlaying());
    board().Label9.click();
    EXPECT_TRUE(music().openedFile().endsWith("music3.mid"));
    EXPECT_TRUE(music().isPlaying());
    EXPECT_EQ(music().playsStarted(), 3);
}

TEST_F(MusicTest, TheRecorderSwitchStopsTheTuneAndTradesPlacesWithTheMusicLabels) {
    Form1& b = board();
    b.Label8.click();
    ASSERT_TRUE(music().isPlaying());
    // Showing Label5 and Check1 mimics the parent's "Allow Play and Record" setting.
    b.Label5.setVisible(true); // the parent's "Allow Play and Record"
    b.Check1.setVisible(true);

    // The recorder switch stops the tune, clears the label, hides the music controls and shows the
    // recorder with its Record button.
    b.Check1.click();
    EXPECT_FALSE(music().isPlaying());
    EXPECT_EQ(b.Label1.caption(), "");
    for (const platform::Control* hidden : std::initializer_list<const platform::Control*>{
             &b.Label7, &b.Label8, &b.Label9, &b.Check2, &b.Stopmusic, &b.Startmusic})
        EXPECT_FALSE(hidden->visible());
    for (const platform::Control* shown :
         std::initializer_list<const platform::Control*>{&b.MMControl27, &b.Label3, &b.Label4})
        EXPECT_TRUE(shown->visible());
    EXPECT_TRUE(b.MMControl27.recordVisible());
    EXPECT_TRUE(b.Text1.hasFocus());

    // A second click restores the music controls. Startmusic stays hidden both ways.
    b.Check1.click();
    for (const platform::Control* shown :
         std::initializer_list<const platform::Control*>{&b.Label7, &b.Label8, &b.Label9, &b.Check2, &b.Stopmusic})
        EXPECT_TRUE(shown->visible());
    for (const platform::Control* hidden :
         std::initializer_list<const platform::Control*>{&b.MMControl27, &b.Label3, &b.Label4, &b.Startmusic})
        EXPECT_FALSE(hidden->visible());

    // In play-only mode the recorder comes without its Record button and caption.
    b.Label5.setVisible(false);
    // Label10 in place of Label5 selects play-only. The recorder then lacks its Record button,
    // Label3 stays hidden, and Label4 is shown.
    b.Label10.setVisible(true);
    b.Check1.click();
    EXPECT_TRUE(b.MMControl27.visible());
    EXPECT_FALSE(b.MMControl27.recordVisible());
    EXPECT_FALSE(b.Label3.visible());
    EXPECT_TRUE(b.Label4.visible());
    EXPECT_FALSE(b.Label7.visible());
}
