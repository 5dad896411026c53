// SPDX-License-Identifier: GPL-3.0-or-later
#include "letter/ToolPictures.h"

#include "platform/Image.h"

void ToolPictures::add(platform::Image& picture, const QString& asset, const QString& name) {
    entries_.push_back({&picture, name});
    // Drawn from the drawing at the size the tool bar gives it, so it stays sharp on a large screen.
    picture.setStretch(true);
    picture.setBuiltinPicture(asset);
    picture.setDescription(name.isEmpty() ? QStringLiteral("Password") : name);
}

QString ToolPictures::outline(const platform::Image* only) {
    QString name;
    for (const Entry& e : entries_) {
        const bool on = e.image == only;
        e.image->setOutline(on ? QColor(Qt::black) : QColor(), Qt::SolidLine);
        if (on)
            name = e.name;
    }
    return name;
}
