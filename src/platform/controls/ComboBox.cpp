// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ComboBox.h"

#include <QLineEdit>

namespace platform {

// NoInsert keeps typed text, even after Enter, out of the list, so items come only from addItem.
ComboBox::ComboBox(Container* parent, const TwipsRect& rect, bool sorted, const FontSpec& font)
    : Control(*parent, new QComboBox(parent->client()), rect), sorted_(sorted) {
    combo()->setEditable(true);
    combo()->setInsertPolicy(QComboBox::NoInsert);
    setBackColor(colors::white);
    setFont(font);
    // activated comes from a choice in the list and from choose, not from setCurrentIndex or
    // setText.
    QObject::connect(combo(), &QComboBox::activated, widget(), [this] { Click(); });
    // textEdited fires for typing only, so setEditText in setText never runs Change.
    QObject::connect(combo()->lineEdit(), &QLineEdit::textEdited, widget(), [this] { Change(); });
}

void ComboBox::setText(const QString& text) {
    // The combo's signals stay blocked while the index and text change.
    QSignalBlocker block(combo());
    // A match ignores case, but the edit text then takes the text exactly as passed.
    const int i = combo()->findText(text, Qt::MatchFixedString);
    if (i >= 0)
        combo()->setCurrentIndex(i);
    combo()->setEditText(text);
}

void ComboBox::addItem(const QString& item) {
    if (!sorted_) {
        combo()->addItem(item);
        return;
    }
    // An item goes after every item that compares equal or lower, ignoring case. Example: "a", "C"
    // plus "b" gives "a", "b", "C"; a duplicate goes after its twin.
    int at = 0;
    while (at < combo()->count() && QString::compare(combo()->itemText(at), item, Qt::CaseInsensitive) <= 0)
        ++at;
    // The edit text is saved because inserting an item can change it, for example the first item
    // in an empty list.
    const QString edit = combo()->currentText();
    combo()->insertItem(at, item);
    combo()->setEditText(edit);
}

void ComboBox::choose(const QString& item) {
    const int i = combo()->findText(item, Qt::MatchFixedString);
    // Unknown items and controls the user could not reach are ignored.
    if (i < 0 || !userCanReach())
        return;
    combo()->setCurrentIndex(i);
    // setCurrentIndex does not emit activated, so it is emitted here to run Click as a real choice
    // does.
    Q_EMIT combo()->activated(i);
}

} // namespace platform
