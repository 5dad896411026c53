// SPDX-License-Identifier: GPL-3.0-or-later
// The letter on disk: saving, getting it back, and what happens when the file or the disk fails.
#include "LetterFixtures.h"

#include "Input.h"
#include "letter/LetterFile.h"
#include "platform/MessageBox.h"

#include <QDir>
#include <QFile>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Files may not grow past a few bytes while it lives; the signal the kernel would send for that is
// ignored, so a write past the limit fails with EFBIG instead. Root ignores file permissions, so
// this is how a save is made to fail for real.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = old_;
        small.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, previous_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit old_{};
    void (*previous_)(int) = SIG_DFL;
};

} // namespace

struct Encoding {
    const char* name;
    QString text;
    QByteArray saved;
};

TEST(LetterFileEncoding, SavedFormIsUtf8WithWindowsLineEndsAndOneMoreThatReadingTakesOff) {
    const Encoding cases[] = {
        {"empty", "", "\r\n"},
        {"one line", "Dear Granny", "Dear Granny\r\n"},
        {"lines", "Dear Granny\nLove\n", "Dear Granny\r\nLove\r\n\r\n"},
        {"accents", QString::fromUtf8("Chère Zoë"), "Ch\xc3\xa8re Zo\xc3\xab\r\n"},
    };
    for (const Encoding& c : cases) {
        EXPECT_EQ(letterfile::encode(c.text), c.saved) << c.name;
        EXPECT_EQ(letterfile::decode(c.saved), QString(c.text).replace("\n", "\r\n")) << c.name;
    }
}

// Valid UTF-8 stays UTF-8 even beside a stray byte; only the bytes that are no part of valid UTF-8
// are read as Windows-1252.
TEST(LetterFileEncoding, BytesThatAreNotUtf8ReadAsWindows1252) {
    const std::pair<QByteArray, QString> cases[] = {
        {"Ch\xe8re Zo\xeb \x80 5 \x93ok\x94", QString::fromUtf8("Chère Zoë € 5 “ok”")},
        {"Ch\xc3\xa8re Mamie \xe9t\xe9 \xe2\x82\xac", QString::fromUtf8("Chère Mamie été €")},
        {"\xc3\xa8\xc3", QString::fromUtf8("èÃ")}, // cut off at the end
        {"\xc0\xaf \xed\xa0\x80 \xf4\x90\x80\x80",
         QString::fromUtf8("À¯ í\u00a0€ ô\u0090€€")},                   // overlong, surrogate, past U+10FFFF
        {"\xef\xbb\xbfHi \xf0\x9f\x90\xbb", QString::fromUtf8("Hi 🐻")}, // a byte order mark is no part of it
    };
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(letterfile::decode(bytes), text) << bytes.toHex().toStdString();
}

// Each save and get used to add one more line break to the letter, on screen and on disk.
TEST_F(WritingModeTest, SavingAndGettingLeaveTheLetterAsItWas) {
    ReadMe& b = board();
    input::type(b.Text1, "Dear Granny");
    b.SaveRM.click();
    EXPECT_EQ(contentOf(startFile("write.txt")), "Dear Granny\r\n");
    EXPECT_EQ(dings(), 1);
    b.OldRM.click();
    EXPECT_EQ(b.Text1.text(), "Dear Granny");
    b.SaveRM.click();
    EXPECT_EQ(contentOf(startFile("write.txt")), "Dear Granny\r\n");
    b.OldRM.click();
    EXPECT_EQ(b.Text1.text(), "Dear Granny");
    EXPECT_EQ(dings(), 2);
    EXPECT_TRUE(platform::MessageBox::captured().isEmpty());
    EXPECT_TRUE(b.Text1.hasFocus());
}

TEST_F(WritingModeTest, MenuAndToolBarReachTheSameFileCommands) {
    ReadMe& b = board();
    input::type(b.Text1, "From the menu");
    b.menuSave.click();
    EXPECT_EQ(contentOf(startFile("write.txt")), "From the menu\r\n");
    b.menuNew.click();
    EXPECT_TRUE(b.Text1.text().isEmpty());
    EXPECT_EQ(contentOf(startFile("write.txt")), "From the menu\r\n") << "New leaves the saved letter alone";
    b.menuOpen.click();
    EXPECT_EQ(b.Text1.text(), "From the menu");

    b.CheckTools.click();
    b.Text1.setText("From the tool bar");
    b.ImageSave.click();
    EXPECT_EQ(contentOf(startFile("write.txt")), "From the tool bar\r\n");
    b.ImageNew.click();
    EXPECT_TRUE(b.Text1.text().isEmpty());
    b.ImageOpen.click();
    EXPECT_EQ(b.Text1.text(), "From the tool bar");
    EXPECT_EQ(dings(), 2);
}

TEST_F(WritingModeTest, GettingAMissingLetterSaysSoTwice) {
    // No file at all, and a folder where the file should be.
    for (const bool folder : {false, true}) {
        platform::MessageBox::clearCaptured();
        if (folder) {
            ASSERT_TRUE(QDir(startDir()).mkdir("write.txt"));
        }
        board().Text1.setText("not saved");
        board().OldRM.click();
        EXPECT_EQ(board().Text1.text(), "The old file can not be found.") << folder;
        EXPECT_EQ(platform::MessageBox::captured(), QStringList{"The file  'write.text'  could not be found"})
            << folder;
        EXPECT_TRUE(board().Text1.hasFocus());
    }
    EXPECT_EQ(dings(), 0);
}

TEST_F(WritingModeTest, FailedSaveSaysSoAndKeepsTheOldLetter) {
    ReadMe& b = board();
    input::type(b.Text1, "Old");
    b.SaveRM.click();
    ASSERT_EQ(contentOf(startFile("write.txt")), "Old\r\n");
    b.Text1.setText("A much longer letter that will not fit");
    {
        FileSizeLimit limit(8);
        b.SaveRM.click();
    }
    EXPECT_EQ(platform::MessageBox::captured(), QStringList{"There was a error during saving."});
    EXPECT_EQ(contentOf(startFile("write.txt")), "Old\r\n");
    EXPECT_EQ(b.Text1.text(), "A much longer letter that will not fit");
    EXPECT_EQ(dings(), 1) << "no ding for the failed save";
    const QStringList left = QDir(startDir()).entryList({"write*", ".write*"}, QDir::Files | QDir::Hidden);
    EXPECT_EQ(left, QStringList{"write.txt"}) << "no half-written file is left behind";
}

TEST_F(WritingModeTest, SavingIntoAStartDirectoryThatIsGoneFails) {
    ReadMe& b = board();
    b.nowDir = startDir() + "/gone";
    input::type(b.Text1, "Hello");
    b.SaveRM.click();
    EXPECT_EQ(platform::MessageBox::captured(), QStringList{"There was a error during saving."});
    EXPECT_EQ(b.Text1.text(), "Hello");
    EXPECT_EQ(dings(), 0);
}

TEST_F(WritingModeTest, ALetterFromAnOld8BitFileKeepsItsAccents) {
    writeBytes(startFile("WRITE.TXT"), "Ch\xe8re Mamie, \xe0 bient\xf4t\r\n");
    board().OldRM.click();
    EXPECT_EQ(board().Text1.text(), QString::fromUtf8("Chère Mamie, à bientôt"));
}

TEST_F(WritingModeTest, ALetterLongerThanTheTypingLimitIsShownWhole) {
    writeBytes(startFile("write.txt"), QByteArray(5000, 'a') + "\r\n");
    board().OldRM.click();
    EXPECT_EQ(board().Text1.text().size(), 5000);
    input::type(board().Text1, "b");
    EXPECT_EQ(board().Text1.text().size(), 5000) << "no more typing past the limit";
}

// A letter was shown cut at 256 KB, and the next save shrank the file to what was shown. A letter
// is now shown whole up to the limit, and past it refused like a missing one and never saved over.
struct LongLetter {
    const char* what;
    qint64 bytes;
    bool shown;
};

class LongLetterTest : public WritingModeTest, public ::testing::WithParamInterface<LongLetter> {};

TEST_P(LongLetterTest, IsShownWholeOrRefusedAndNeverCutOnDisk) {
    const QByteArray line = QString::fromUtf8("Dear Teddy, é\r\n").toUtf8();
    QByteArray letter;
    while (letter.size() + line.size() <= GetParam().bytes)
        letter += line;
    writeBytes(startFile("write.txt"), letter);
    ReadMe& b = board();
    b.OldRM.click();
    if (GetParam().shown) {
        EXPECT_EQ(letterfile::encode(b.Text1.text()), letter) << "the whole letter, not its beginning";
        EXPECT_TRUE(platform::MessageBox::captured().isEmpty());
        b.SaveRM.click();
        EXPECT_EQ(contentOf(startFile("write.txt")), letter) << "saved whole, not one byte more";
        EXPECT_TRUE(platform::MessageBox::captured().isEmpty());
        b.OldRM.click();
        EXPECT_TRUE(platform::MessageBox::captured().isEmpty()) << "the saved letter is read back";
        return;
    }
    EXPECT_EQ(b.Text1.text(), "The old file can not be found.");
    EXPECT_EQ(platform::MessageBox::captured(), QStringList{"The file  'write.text'  could not be found"});
    platform::MessageBox::clearCaptured();
    b.SaveRM.click();
    EXPECT_EQ(platform::MessageBox::captured(), QStringList{"There was a error during saving."});
    EXPECT_EQ(contentOf(startFile("write.txt")), letter) << "the refused letter was saved over";
}

INSTANTIATE_TEST_SUITE_P(Sizes, LongLetterTest,
                         ::testing::Values(LongLetter{"past the old cut", 300 * 1024, true},
                                           LongLetter{"at the limit", letterfile::readLimit, true},
                                           LongLetter{"past the limit", letterfile::readLimit + 1024, false}));

// Getting and saving an unchanged letter writes back the bytes that were read, whatever program
// wrote them; the text shown is the letter without the line end a save puts after it.
struct RoundTrip {
    const char* what;
    QByteArray bytes;
    QString shown;
};

class RoundTripTest : public WritingModeTest, public ::testing::WithParamInterface<RoundTrip> {};

TEST_P(RoundTripTest, GetThenSaveLeavesTheFileByteForByte) {
    writeBytes(startFile("write.txt"), GetParam().bytes);
    ReadMe& b = board();
    b.OldRM.click();
    EXPECT_EQ(b.Text1.text(), GetParam().shown);
    for (int round = 0; round < 2; ++round) {
        b.SaveRM.click();
        EXPECT_EQ(contentOf(startFile("write.txt")), GetParam().bytes) << "round " << round;
        b.OldRM.click();
        EXPECT_EQ(b.Text1.text(), GetParam().shown) << "round " << round;
    }
    EXPECT_TRUE(platform::MessageBox::captured().isEmpty());
    EXPECT_EQ(dings(), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Letters, RoundTripTest,
    ::testing::Values(RoundTrip{"as saved", "Dear Teddy\r\nLove\r\n", "Dear Teddy\nLove"},
                      RoundTrip{"no line end after it", "Dear Teddy", "Dear Teddy"},
                      RoundTrip{"line feeds only", "Dear\nTeddy\n", "Dear\nTeddy\n"},
                      RoundTrip{"Windows-1252", "Ch\xe8re Mamie\r\n", QString::fromUtf8("Chère Mamie")},
                      RoundTrip{"UTF-8 with one stray byte", "Ch\xc3\xa8re Mamie, \xe9t\xe9\r\n",
                                QString::fromUtf8("Chère Mamie, été")},
                      RoundTrip{"a byte order mark", "\xef\xbb\xbfHi\r\n", "Hi"}, RoundTrip{"empty", "", ""}));

// A letter of exactly the limit used to be saved two bytes over it, and from then on it could be
// neither got nor saved over, not even after New. No save writes more than a get accepts: here an
// 8-bit letter at the limit, which one key makes twice as long in UTF-8.
TEST_F(WritingModeTest, ALetterAtTheLimitIsSavedWholeButNeverPastIt) {
    const QByteArray line = "Ch\xe8re Mamie, \xe0 bient\xf4t.\r\n";
    QByteArray letter = line.repeated(letterfile::readLimit / line.size());
    letter += QByteArray(letterfile::readLimit - letter.size(), 'z');
    ASSERT_EQ(letter.size(), letterfile::readLimit);
    writeBytes(startFile("write.txt"), letter);
    ReadMe& b = board();
    b.OldRM.click();
    b.SaveRM.click();
    EXPECT_EQ(contentOf(startFile("write.txt")), letter);

    input::pressKey(b, Qt::Key_Delete);
    ASSERT_NE(b.Text1.text().size(), letter.size()) << "the key reached the letter";
    b.SaveRM.click();
    EXPECT_EQ(platform::MessageBox::captured(), QStringList{"There was a error during saving."});
    EXPECT_EQ(contentOf(startFile("write.txt")), letter) << "the letter on disk stays whole";
    platform::MessageBox::clearCaptured();
    b.OldRM.click();
    EXPECT_TRUE(platform::MessageBox::captured().isEmpty()) << "the letter on disk can still be got";

    b.ClearMe.click();
    input::type(b.Text1, "A new letter");
    b.SaveRM.click();
    EXPECT_EQ(contentOf(startFile("write.txt")), "A new letter\r\n");
    EXPECT_TRUE(platform::MessageBox::captured().isEmpty());
}

TEST_F(WritingModeTest, AFifoInPlaceOfTheLetterIsRefusedAtOnce) {
    ASSERT_EQ(::mkfifo(QFile::encodeName(startFile("write.txt")), 0600), 0);
    board().OldRM.click();
    EXPECT_EQ(board().Text1.text(), "The old file can not be found.");
    EXPECT_EQ(platform::MessageBox::captured(), QStringList{"The file  'write.text'  could not be found"});
}

TEST_F(HelpModeTest, AHelpFilePastTheLimitIsRefusedLikeAMissingOne) {
    writeBytes(startFile("help.txt"), QByteArray(letterfile::readLimit + 1, 'h'));
    board().Command1.click();
    room().readMe().openForHelp();
    EXPECT_EQ(board().Text1.text(), "The file Help.txt not found");
    EXPECT_EQ(contentOf(startFile("help.txt")).size(), letterfile::readLimit + 1);
}
