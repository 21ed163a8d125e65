/*
 * Loads the module library and hands out its parts, strings and aid rates. Both stream and text
 * loading clear the old state, parse the whole text, then let LoadParts cut it into one input file
 * per type. The strings and rates come from the main part, so they are read after the cutting, and
 * the installed part readers run last. Problems with the aid rates and those the readers find
 * gather in one error list, which a clear empties. The library owns its parts but not its readers:
 * a reader must be removed before it is destroyed.
 */
#include "models/modules/base/pme_library.h"

#include "framework/base/orv_exception.h"
#include "framework/base/orv_types.h"
#include "framework/template/input_file.h"
#include "framework/template/var_file.h"

#include <QFile>

namespace
{

const QString kAidSection = QStringLiteral("V.FINAID");

QString MissingValueError(const QString& Name, int Item)
{
    return QStringLiteral("Bibliothèque des modules, section « %1 » : la valeur « %2 » (élément %3) "
                          "est absente ou négative.")
        .arg(kAidSection, Name)
        .arg(Item);
}

}  // namespace

TOrvPmeLibrary::TOrvPmeLibrary() = default;
TOrvPmeLibrary::~TOrvPmeLibrary() = default;

// The parts are already gone when the readers' ClearPart runs, so a reader may drop pointers into
// its part there but must not follow them.
void TOrvPmeLibrary::Clear()
{
    FWhole.reset();
    for (auto& part : FParts)
        part.reset();
    FStrings.clear();
    FAidRates = TOrvPmeAidRates{};
    FConfigurationErrors.clear();
    for (IOrvPmeLibraryPartReader* reader : FPartReaders)
        if (reader)
            reader->ClearPart();
}

void TOrvPmeLibrary::SetPartReader(TOrvPmeProjectType TypeOf, IOrvPmeLibraryPartReader* Reader)
{
    IOrvPmeLibraryPartReader*& slot = FPartReaders.at(static_cast<std::size_t>(TypeOf));
    if (slot == Reader)
        return;
    // The outgoing reader is still called here, so it must be alive when it is replaced or
    // removed.
    if (slot)
        slot->ClearPart();
    slot = Reader;
    // Without a loaded library nothing is read now; LoadParts calls the reader at the next load.
    if (Reader && FWhole)
        Reader->ReadPart(TypeInputFile(TypeOf), FConfigurationErrors);
}

void TOrvPmeLibrary::InitLib(const QString& LibFileName)
{
    QFile file(LibFileName);
    if (!file.open(QIODevice::ReadOnly)) {
        // Clear comes first because it also empties the error list and would wipe the message
        // added below.
        Clear();
        FConfigurationErrors.append(
            QStringLiteral("Impossible de lire la bibliothèque des modules « %1 ».").arg(LibFileName));
        return;
    }
    InitLib(file);
}

void TOrvPmeLibrary::InitLib(QIODevice& LibStream)
{
    GuardOutsideData(QStringLiteral("La lecture de la bibliothèque des modules"), [&] {
        Clear();
        FWhole = std::make_unique<TOrvCustomInputFile>();
        FWhole->loadLib(LibStream);
        LoadParts();
    });
}

void TOrvPmeLibrary::InitLibText(const QString& LibText)
{
    GuardOutsideData(QStringLiteral("La lecture de la bibliothèque des modules"), [&] {
        Clear();
        TStringList lines;
        lines.SetText(LibText);
        FWhole = std::make_unique<TOrvCustomInputFile>();
        FWhole->loadLib(lines);
        LoadParts();
    });
}

void TOrvPmeLibrary::LoadParts()
{
    for (int i = 0; i < PmeProjectTypeCount; ++i) {
        const auto type = static_cast<TOrvPmeProjectType>(i);
        // The main type is not creatable, so it needs its own test. The types skipped here keep a
        // null part, and a reader installed for one of them is given null.
        if (type != TOrvPmeProjectType::pptMain && !PmeIsCreatable(type))
            continue;
        auto part = std::make_unique<TOrvCustomInputFile>();
        part->loadLib(FWhole->GetStrings2(PmeProjectTypeTag(type) + QStringLiteral(".varlib")));
        FParts[static_cast<std::size_t>(i)] = std::move(part);
    }
    const TOrvCustomInputFile* main = TypeInputFile(TOrvPmeProjectType::pptMain);
    // The language is chosen at load time: changing gCaptionLanguage later leaves these strings as
    // they are until the next load.
    FStrings = main->GetLines(LanguageSection(QStringLiteral("S.STRG"))).Lines();
    LoadAidRates();
    for (int i = 0; i < PmeProjectTypeCount; ++i)
        if (IOrvPmeLibraryPartReader* reader = FPartReaders[static_cast<std::size_t>(i)])
            reader->ReadPart(TypeInputFile(static_cast<TOrvPmeProjectType>(i)), FConfigurationErrors);
}

void TOrvPmeLibrary::LoadAidRates()
{
    TOrvCustomVarFile vars(TypeInputFile(TOrvPmeProjectType::pptMain), kAidSection);
    bool complete = true;
    // A missing value reads as -1: it must not become a rate or a limit.
    const auto required = [&](double value, const QString& name, int item) {
        // Zero is accepted as a real value. A negative one is replaced by 0, reported and clears
        // the complete flag, but reading goes on so that every bad value is reported in one load.
        if (value >= 0)
            return value;
        complete = false;
        FConfigurationErrors.append(MissingValueError(name, item));
        return 0.0;
    };
    FAidRates.AidperKwh = required(vars.GetVarF(QStringLiteral("AFKWH"), 0), QStringLiteral("AFKWH"), 0);
    // The library holds percentages: 50 becomes 0.5, and a missing item stays 0 after the
    // division.
    for (int i = 0; i < 2; ++i)
        FAidRates.CostsRatio[static_cast<std::size_t>(i)] =
            required(vars.GetVarF(QStringLiteral("AFRAT"), i), QStringLiteral("AFRAT"), i) / 100;
    FAidRates.AidMinimum = required(vars.GetVarI(QStringLiteral("AFMIN"), 0), QStringLiteral("AFMIN"), 0);
    FAidRates.AidMaximum = required(vars.GetVarF(QStringLiteral("AFMAX"), 0), QStringLiteral("AFMAX"), 0);
    FAidRates.KwhMinimum =
        static_cast<int>(required(vars.GetVarI(QStringLiteral("KWHMIN"), 0), QStringLiteral("KWHMIN"), 0));
    FAidRates.Complete = complete;
}

TOrvCustomInputFile* TOrvPmeLibrary::TypeInputFile(TOrvPmeProjectType TypeOf) const
{
    // The pointer belongs to the library and dangles after the next load or Clear, so callers
    // should ask again rather than keep it.
    return FParts.at(static_cast<std::size_t>(TypeOf)).get();
}

QString TOrvPmeLibrary::LibString(int n) const
{
    return n >= 0 && n < FStrings.size() ? FStrings.at(n) : QString();
}

QString TOrvPmeLibrary::LanguageSection(const QString& Name)
{
    return gCaptionLanguage == TOrvLanguage::lgEnglish ? Name + QStringLiteral(".E") : Name;
}

TOrvPmeLibrary& PmeLibrary()
{
    // Built at the first call, so code that runs during static initialisation can use it too.
    static TOrvPmeLibrary library;
    return library;
}

TOrvCustomInputFile* PmeTypeInputFiles(TOrvPmeProjectType TypeOf)
{
    return PmeLibrary().TypeInputFile(TypeOf);
}

QString PmeLibString(int n)
{
    return PmeLibrary().LibString(n);
}
