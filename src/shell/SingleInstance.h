// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One classroom a user: a second start finds the running one, asks it to come forward and leaves,
// instead of fighting it for the keyboard.
#include <QObject>
#include <QString>
#include <functional>

class QLocalServer;

class SingleInstance : public QObject {
public:
    // Claims the one classroom of this user on this display for the rest of the process's life. False
    // when another classroom holds the claim: it has then been asked to come forward.
    static bool claim();
    // Where later starts call; per user and display, so two family members each have their own.
    static QString serverName();
    // Whether the name is in the abstract namespace (no private folder could hold it).
    static bool usesAbstractName();
    // Listens for later starts; comeForward runs on the UI thread for each.
    explicit SingleInstance(std::function<void()> comeForward);

private:
    QLocalServer* server_;
    std::function<void()> comeForward_;
};
