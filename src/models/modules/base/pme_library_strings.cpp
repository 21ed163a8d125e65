/*
 * Checks a loaded library against a table of the string sections and line counts the models rely
 * on. For each table row CheckSection walks the expected lines of the section, and of its English
 * twin where there is one, whatever the caption language is. It reports lines that are absent and
 * lines that IsStandInText does not accept as real text. The checks only collect texts and do not
 * change the library.
 */
#include "models/modules/base/pme_library_strings.h"

#include "framework/template/input_file.h"
#include "models/modules/base/pme_library.h"

#include <QRegularExpression>

#include <array>

namespace
{

using enum TOrvPmeProjectType;

// The refrigeration lists are the component caption lists, one per
// component tag; the lighting and compressed-air strings are French only.
constexpr std::array kStringLists{
    TOrvPmeStringList{pptMain, u"S.STRG", 44, true},
    TOrvPmeStringList{pptRefrigeration, u"S.PROJ", 69, true},
    TOrvPmeStringList{pptRefrigeration, u"S.ZONE", 56, true},
    TOrvPmeStringList{pptRefrigeration, u"S.EVAP", 3, true},
    TOrvPmeStringList{pptRefrigeration, u"S.COMP", 59, true},
    TOrvPmeStringList{pptRefrigeration, u"S.COND", 19, true},
    TOrvPmeStringList{pptRefrigeration, u"S.MESU", 52, true},
    TOrvPmeStringList{pptRefrigeration, u"S.IND", 2, true},
    TOrvPmeStringList{pptEclairage, u"S.STRG", 19, false},
    TOrvPmeStringList{pptCompression, u"S.STRG", 62, false},
};

void CheckSection(const TOrvPmeLibrary& Library, TOrvPmeProjectType Type, const QString& Name, int Lines,
                  QStringList& Faults)
{
    const TOrvCustomInputFile* part = Library.TypeInputFile(Type);
    // A missing part is treated as an empty section, so each expected line is reported as missing.
    const QStringList lines = part ? part->GetLines(Name).Lines() : QStringList();
    for (int i = 0; i < Lines; ++i) {
        const QString where = QStringLiteral("%1 %2 line %3").arg(PmeProjectTypeTag(Type), Name).arg(i);
        if (i >= lines.size())
            Faults << where + QStringLiteral(": missing");
        else if (IsStandInText(lines.at(i)))
            Faults << where + QStringLiteral(": stand-in \"%1\"").arg(lines.at(i));
    }
}

}  // namespace

std::span<const TOrvPmeStringList> PmeLibraryStringLists()
{
    return kStringLists;
}

bool IsStandInText(const QString& Line)
{
    // The anchors make the pattern cover the whole line: "Zone 20" matches, but "Zone 20 kW" and
    // "Zone de 20" are real texts. \p{L} also takes accented letters.
    static const QRegularExpression wordAndNumber(QStringLiteral("^\\p{L}[\\p{L}/]* #?\\d+$"));
    const QString text = Line.trimmed();
    return text.isEmpty() || wordAndNumber.match(text).hasMatch() ||
           text.contains(QStringLiteral("non trouvé"), Qt::CaseInsensitive);
}

QStringList PmeLibraryStringFaults(const TOrvPmeLibrary& Library)
{
    QStringList faults;
    for (const TOrvPmeStringList& list : kStringLists) {
        const QString section = list.Section.toString();
        CheckSection(Library, list.Part, section, list.Lines, faults);
        if (list.English)
            CheckSection(Library, list.Part, section + QStringLiteral(".E"), list.Lines, faults);
    }
    return faults;
}
