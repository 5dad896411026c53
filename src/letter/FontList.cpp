// SPDX-License-Identifier: GPL-3.0-or-later
#include "letter/FontList.h"

#include "platform/FontSurvey.h"
#include "platform/Screen.h"

#include <QFontDatabase>
#include <QRegularExpression>
#include <algorithm>

namespace letter {
namespace {

// Every letter of the alphabet, both cases, drawn by the font itself and not by a stand-in.
bool writesTheAlphabet(const QString& family, const QSet<QString>& alphabetFamilies) {
    // A family must list Latin and must not list Symbol, and then the survey must know its
    // lowercase name without the maker tag.
    const QList<QFontDatabase::WritingSystem> systems = QFontDatabase::writingSystems(family);
    if (!systems.contains(QFontDatabase::Latin) || systems.contains(QFontDatabase::Symbol))
        return false;
    return alphabetFamilies.contains(familyWithoutMaker(family).toLower());
}

} // namespace

QString familyWithoutMaker(const QString& family) {
    // Only a bracketed tag at the very end is removed, together with any spaces before it.
    static const QRegularExpression makerTag(QStringLiteral("\\s*\\[[^\\]]*\\]$"));
    return QString(family).remove(makerTag);
}

QStringList fontList() {
    QStringList names;
    const QSet<QString> alphabetFamilies = platform::FontSurvey::alphabetFamilies();
    for (const QString& family : platform::Screen::fonts()) {
        // Private families are skipped along with any family that cannot write the alphabet.
        if (QFontDatabase::isPrivateFamily(family) || !writesTheAlphabet(family, alphabetFamilies))
            continue;
        const QString name = familyWithoutMaker(family);
        // Names are compared ignoring case, so "C059 [urw]" and a second maker's "C059" give one
        // entry; the first spelling seen is kept.
        if (!names.contains(name, Qt::CaseInsensitive))
            names.append(name);
    }
    // The names are sorted ignoring case.
    std::stable_sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    return names;
}

} // namespace letter
