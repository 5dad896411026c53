// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Menu.h"

#include "platform/Form.h"

#include <QMenuBar>

namespace platform {
namespace {
// Doubling each "&" makes Qt draw it as a plain character instead of a mnemonic marker: "Tom &
// Jerry" becomes "Tom && Jerry" and shows as typed. caption() undoes this.
QString shown(QString caption) {
    return caption.replace('&', QStringLiteral("&&"));
}
} // namespace

Menu::Menu(Form* board, const QString& caption) : menu_(new QMenu(shown(caption), board)) {
    action_ = board->menuBar()->addMenu(menu_);
    // Opened runs when Qt is about to show the drop-down, before its items appear.
    QObject::connect(menu_, &QMenu::aboutToShow, menu_, [this] { Opened(); });
}

Menu::Menu(Menu* parent, const QString& caption) : parent_(parent) {
    QMenu* host = parent->submenu();
    // A "-" caption adds a separator. It gets no Click connection and never becomes a submenu
    // host.
    if (caption == "-") {
        action_ = host->addSeparator();
        return;
    }
    action_ = host->addAction(shown(caption));
    QObject::connect(action_, &QAction::triggered, action_, [this] { Click(); });
}

// A top-level menu deletes its QMenu, and an item deletes only its action. The QPointer members
// read null once Qt has deleted the object first, so the checks skip it.
Menu::~Menu() {
    if (menu_ && !parent_)
        delete menu_;
    else if (action_ && parent_)
        delete action_;
}

// Reverses the doubling done by shown(): "A && B" reads back as "A & B".
QString Menu::caption() const {
    return QString(action_->text()).replace(QStringLiteral("&&"), QStringLiteral("&"));
}

void Menu::setCaption(const QString& caption) {
    action_->setText(shown(caption));
}

// Called when a child Menu is built under this one. The first call turns a plain item into a
// submenu; later calls reuse it.
QMenu* Menu::submenu() {
    if (!menu_) {
        // An item that gains items of its own becomes a submenu.
        menu_ = new QMenu(action_->text(), qobject_cast<QWidget*>(action_->parent()));
        action_->setMenu(menu_);
        QObject::connect(menu_, &QMenu::aboutToShow, menu_, [this] { Opened(); });
    }
    return menu_;
}

void Menu::setChecked(bool checked) {
    action_->setCheckable(true);
    action_->setChecked(checked);
}

// Walks up the parent_ chain. One disabled or hidden menu anywhere above makes this item
// unreachable.
bool Menu::reachable() const {
    for (const Menu* m = this; m; m = m->parent_)
        if (!m->action_->isEnabled() || !m->action_->isVisible())
            return false;
    return true;
}

void Menu::click() {
    if (!reachable())
        return;
    // An item with items of its own opens rather than triggering, so its Click does not run.
    if (menu_) {
        open();
        return;
    }
    action_->trigger();
}

void Menu::open() {
    if (!reachable() || !menu_)
        return;
    // Emitting aboutToShow directly runs Opened without putting the popup on screen.
    Q_EMIT menu_->aboutToShow();
}

} // namespace platform
