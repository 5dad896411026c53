// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FontSurvey.h"

#include <fontconfig/fontconfig.h>

#include <future>
#include <optional>

namespace platform {
namespace {

// The survey thread fulfils initialised once FcInit returns; initialisedYet shares that moment so
// awaitFontconfig may wait on it any number of times; families carries the thread's answer.
struct Survey {
    std::promise<void> initialised;
    std::shared_future<void> initialisedYet = initialised.get_future().share();
    std::future<QSet<QString>> families;
};

// Empty until begin; as a function-local static the Survey keeps one address, so the thread's
// reference to its promise stays valid.
std::optional<Survey>& survey() {
    static std::optional<Survey> running;
    return running;
}

// A font may carry several family names ("DejaVu Sans", "DejaVu Sans Condensed"); the toolkit lists each.
QStringList familiesOf(FcPattern* pattern) {
    QStringList families;
    FcChar8* family = nullptr;
    // Reads the FC_FAMILY values by index until fontconfig reports no more.
    for (int i = 0; FcPatternGetString(pattern, FC_FAMILY, i, &family) == FcResultMatch; ++i)
        families << QString::fromUtf8(reinterpret_cast<const char*>(family));
    return families;
}

// True only when the font's character set holds all 26 capitals and their small letters; a font
// without a character set fails.
bool holdsTheAlphabet(FcPattern* font) {
    FcCharSet* letters = nullptr;
    if (FcPatternGetCharSet(font, FC_CHARSET, 0, &letters) != FcResultMatch)
        return false;
    for (FcChar32 c = 'A'; c <= 'Z'; ++c)
        if (!FcCharSetHasChar(letters, c) || !FcCharSetHasChar(letters, c - 'A' + 'a'))
            return false;
    return true;
}

// The font fontconfig gives for the family's name, as the toolkit asks for it: a name that leads to
// another family (a substitute) does not count.
bool drawsTheAlphabet(const QString& family) {
    FcPattern* asked = FcPatternCreate();
    FcPatternAddString(asked, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.toUtf8().constData()));
    FcConfigSubstitute(nullptr, asked, FcMatchPattern);
    FcDefaultSubstitute(asked);
    FcResult result = FcResultNoMatch;
    // fontconfig answers with its best match even for a name it lacks, so checking the found
    // font's own family names is what rules out substitutes.
    FcPattern* found = FcFontMatch(nullptr, asked, &result);
    const bool draws = found && familiesOf(found).contains(family, Qt::CaseInsensitive) && holdsTheAlphabet(found);
    if (found)
        FcPatternDestroy(found);
    FcPatternDestroy(asked);
    return draws;
}

// Each family is judged once, by its lower-case name, however many style fonts list it; the result
// holds lower-case names.
QSet<QString> surveyFamilies() {
    QSet<QString> families;
    QSet<QString> asked;
    FcPattern* any = FcPatternCreate();
    FcObjectSet* wanted = FcObjectSetBuild(FC_FAMILY, nullptr);
    if (FcFontSet* fonts = FcFontList(nullptr, any, wanted)) {
        for (int i = 0; i < fonts->nfont; ++i) {
            for (const QString& family : familiesOf(fonts->fonts[i])) {
                if (asked.contains(family.toLower()))
                    continue; // a family lists one font a style
                asked.insert(family.toLower());
                if (drawsTheAlphabet(family))
                    families.insert(family.toLower());
            }
        }
        FcFontSetDestroy(fonts);
    }
    FcObjectSetDestroy(wanted);
    FcPatternDestroy(any);
    return families;
}

} // namespace

// A second call finds the survey and does nothing.
void FontSurvey::begin() {
    if (survey())
        return;
    Survey& started = survey().emplace();
    // FcInit comes first on the thread, and set_value releases awaitFontconfig before the slower
    // survey begins.
    started.families = std::async(std::launch::async, [&initialised = started.initialised] {
        FcInit();
        initialised.set_value();
        return surveyFamilies();
    });
}

void FontSurvey::awaitFontconfig() {
    if (survey())
        survey()->initialisedYet.wait();
}

// Without begin the survey runs here on the calling thread; with it, the thread's answer is waited
// for and kept in the static.
QSet<QString> FontSurvey::alphabetFamilies() {
    if (!survey() || !survey()->families.valid())
        return surveyFamilies();
    static const QSet<QString> answer = survey()->families.get();
    return answer;
}

} // namespace platform
