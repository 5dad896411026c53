// SPDX-License-Identifier: GPL-3.0-or-later
// GNOME's answer to "Allow inhibiting shortcuts" against GNOME's real permission store
// (xdg-permission-store on a session bus of the test's own): a stored "Deny" is reported, the
// parent's --ask-again takes only the classroom's answer away, and the classroom never stores a "yes".
#include "platform/system/ShortcutsQuestion.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDeadlineTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {

using platform::sys::ShortcutsAnswer;
using Entry = QMap<QString, QStringList>;

// The same name serves as the bus name and as the interface name, as call() shows by passing it
// twice.
const QString service = QStringLiteral("org.freedesktop.impl.portal.PermissionStore");
const QString path = QStringLiteral("/org/freedesktop/impl/portal/PermissionStore");
// A second program's entry in the same table, seeded beside the classroom's, so every test can
// check that only the classroom's answer is read or removed.
const QString terminal = QStringLiteral("org.gnome.Terminal.desktop");

// Each test gets its own dbus-daemon and an xdg-permission-store whose database lives in a
// temporary folder, so answers stored by one test never reach another test or the user's real
// store.
class PermissionStore : public ::testing::Test {
protected:
    void SetUp() override {
        // Tests change XDG_CURRENT_DESKTOP with qputenv; TearDown puts this saved value back.
        desktopBefore_ = qgetenv("XDG_CURRENT_DESKTOP");
        ASSERT_TRUE(data_.isValid());
        // --print-address=1 writes the new bus's address to standard output, and the first line
        // read below is that address.
        daemon_.start("dbus-daemon", {"--session", "--nofork", "--print-address=1"});
        ASSERT_TRUE(daemon_.waitForReadyRead(10000)) << "dbus-daemon did not start";
        const QString address = QString::fromLocal8Bit(daemon_.readLine()).trimmed();
        // The connection is named so TearDown can drop it with disconnectFromBus under the same
        // name.
        bus_ = std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(address, "store-test"));
        ASSERT_TRUE(bus_->isConnected());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DBUS_SESSION_BUS_ADDRESS", address);
        // The store keeps its database under XDG_DATA_HOME, so pointing that at the empty
        // temporary folder starts every test with no stored answers.
        env.insert("XDG_DATA_HOME", data_.path());
        store_.setProcessEnvironment(env);
        store_.start("/usr/libexec/xdg-permission-store", {"--replace"});
        ASSERT_TRUE(store_.waitForStarted()) << "xdg-permission-store (xdg-desktop-portal) is not installed";
        // waitForStarted only means the process runs; the store is usable once it owns its bus
        // name, polled every 20 ms for up to 10 s.
        for (QDeadlineTimer deadline(10000); !registered() && !deadline.hasExpired();)
            QThread::msleep(20);
        ASSERT_TRUE(registered()) << "the permission store never took its name";
    }
    void TearDown() override {
        qputenv("XDG_CURRENT_DESKTOP", desktopBefore_);
        // The owned connection object is released before the named connection is dropped.
        bus_.reset();
        QDBusConnection::disconnectFromBus("store-test");
        // The store is stopped before the bus it is registered on.
        for (QProcess* process : {&store_, &daemon_}) {
            process->terminate();
            process->waitForFinished(5000);
        }
    }

    bool registered() { return bus_->interface()->isServiceRegistered(service).value(); }

    QDBusMessage call(const QString& method, const QVariantList& arguments) {
        QDBusMessage message = QDBusMessage::createMethodCall(service, path, service, method);
        message.setArguments(arguments);
        return bus_->call(message);
    }
    // What GNOME Shell does when "Allow" or "Deny" is clicked.
    void gnomeStores(const QString& appId, const QString& answer) {
        // In order: the table, true to create the entry if it is missing, the entry's id, the app
        // id and the list of answers.
        const QDBusMessage reply =
            call("SetPermission", {"gnome", true, "shortcuts-inhibitor", appId, QStringList{answer}});
        ASSERT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
    }
    // The whole entry, as GNOME Shell reads it before it asks.
    Entry entry() {
        // Lookup's first result maps each app id to its answers; a failed call yields an empty
        // map, so the comparisons see an empty entry.
        const QDBusMessage reply = call("Lookup", {"gnome", "shortcuts-inhibitor"});
        if (reply.type() != QDBusMessage::ReplyMessage)
            return {};
        return qdbus_cast<Entry>(reply.arguments().constFirst());
    }

    // The app id comes from the code under test, so the tests store and check the same id it uses.
    const QString classroom = platform::sys::classroomAppId();
    std::unique_ptr<QDBusConnection> bus_;

private:
    QTemporaryDir data_;
    QProcess daemon_, store_;
    QByteArray desktopBefore_;
};

struct Start {
    const char* name;
    const char* currentDesktop;
    const char* stored; // the classroom's stored answer; empty: none
    // Whether shortcutsRefusalNote is expected to give a note for this start.
    bool reported;
};

void PrintTo(const Start& s, std::ostream* os) {
    *os << s.name;
}

class StoredAnswerAtStart : public PermissionStore, public ::testing::WithParamInterface<Start> {};

TEST_P(StoredAnswerAtStart, OnlyADenyOnGnomeIsReported) {
    const Start& s = GetParam();
    // Another program's "DENIED" is stored first, so only the classroom's own Deny may count.
    gnomeStores(terminal, "DENIED");
    if (*s.stored)
        gnomeStores(classroom, s.stored);
    // Taken before the look-up and compared at the end, so a look-up that stored anything would
    // fail the test.
    const Entry before = entry();
    // Set after seeding; only this value differs between a GNOME row and the "KDE" row, which has
    // the same stored Deny.
    qputenv("XDG_CURRENT_DESKTOP", s.currentDesktop);
    const std::optional<QString> note = platform::sys::shortcutsRefusalNote(*bus_);
    ASSERT_EQ(note.has_value(), s.reported);
    if (note) {
        EXPECT_TRUE(note->contains("pipkins-classroom --ask-again")) << note->toStdString();
        EXPECT_TRUE(note->contains("\"Allow\"")) << note->toStdString();
    }
    EXPECT_EQ(entry(), before) << "looking changed GNOME's answers";
}

INSTANTIATE_TEST_SUITE_P(Answers, StoredAnswerAtStart,
                         ::testing::Values(Start{"gnome_denied", "GNOME", "DENIED", true},
                                           Start{"ubuntus_gnome_denied", "ubuntu:GNOME", "DENIED", true},
                                           Start{"gnome_allowed", "GNOME", "GRANTED", false},
                                           Start{"gnome_not_asked_yet", "GNOME", "", false},
                                           Start{"plasma_with_an_old_gnome_deny", "KDE", "DENIED", false}),
                         [](const auto& s) { return std::string(s.param.name); });

TEST_F(PermissionStore, AskAgainTakesOnlyTheClassroomsAnswerAwayAndNeverStoresAYes) {
    // Each round first re-stores the terminal's "GRANTED", then seeds "DENIED", "GRANTED" or
    // nothing for the classroom.
    for (const char* stored : {"DENIED", "GRANTED", ""}) {
        SCOPED_TRACE(stored);
        gnomeStores(terminal, "GRANTED");
        if (*stored)
            gnomeStores(classroom, stored);
        // "DENIED" reads as Denied, "GRANTED" as Allowed, and no stored answer as NotStored.
        EXPECT_EQ(platform::sys::storedShortcutsAnswer(*bus_, classroom),
                  *stored ? (QString(stored) == "DENIED" ? ShortcutsAnswer::Denied : ShortcutsAnswer::Allowed)
                          : ShortcutsAnswer::NotStored);
        // Whatever was stored, forgetting must report NotStored and leave no classroom key at all,
        // not even one holding an answer.
        EXPECT_EQ(platform::sys::forgetShortcutsAnswer(*bus_, classroom), ShortcutsAnswer::NotStored);
        const Entry after = entry();
        EXPECT_FALSE(after.contains(classroom))
            << "GNOME would not ask again: " << after.value(classroom).join(',').toStdString();
        EXPECT_EQ(after.value(terminal), QStringList{"GRANTED"}) << "another program's answer was touched";
    }
}

TEST_F(PermissionStore, AStoreThatIsGoneIsSaidSoAndNothingIsReported) {
    gnomeStores(classroom, "DENIED");
    // Removes the whole shortcuts-inhibitor entry, every app's answers with it.
    call("Delete", {"gnome", "shortcuts-inhibitor"});
    EXPECT_EQ(platform::sys::forgetShortcutsAnswer(*bus_, classroom), ShortcutsAnswer::NotStored)
        << "no entry at all is nothing to take back";
    // Nothing listens at this path, so the connection never connects, and each call must report
    // StoreUnreachable instead of an answer.
    const QDBusConnection none = QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent"), "no-bus");
    EXPECT_EQ(platform::sys::forgetShortcutsAnswer(none, classroom), ShortcutsAnswer::StoreUnreachable);
    EXPECT_EQ(platform::sys::storedShortcutsAnswer(none, classroom), ShortcutsAnswer::StoreUnreachable);
    qputenv("XDG_CURRENT_DESKTOP", "GNOME");
    EXPECT_FALSE(platform::sys::shortcutsRefusalNote(none).has_value());
    QDBusConnection::disconnectFromBus("no-bus");
}

} // namespace
