#pragma once

#include "models/modules/base/pme_project_type.h"

#include <QIODevice>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>

class TOrvCustomInputFile;

// The rates and limits of the financial support, from the library section
// "V.FINAID" of the main part.
struct TOrvPmeAidRates
{
    double AidperKwh = 0;                // "AFKWH" item 0
    std::array<double, 2> CostsRatio{};  // "AFRAT" items 0 and 1, / 100
    double AidMinimum = 0;               // "AFMIN" item 0, whole
    double AidMaximum = 0;               // "AFMAX" item 0
    int KwhMinimum = 0;                  // "KWHMIN" item 0, whole
    // Every value was present and not negative. A value that was not is 0.
    bool Complete = false;
};

// What a module model reads from its part of the library beyond what the
// base reads (a database, its own checks). The model installs it from its own
// layer; the library calls it at each load and each clear.
class IOrvPmeLibraryPartReader
{
public:
    virtual ~IOrvPmeLibraryPartReader() = default;
    // Reads the part of its type (none when the library has none) and appends
    // to Errors what the model cannot work without, one text per breach.
    virtual void ReadPart(TOrvCustomInputFile* Part, QStringList& Errors) = 0;
    // Forgets what it read.
    virtual void ClearPart() = 0;
};

// The module library: coefficients, texts and report templates of every
// module model, in one text whose second-kind sections "{==TAG.varlib==}"
// hold each type's part as a library of its own.
class TOrvPmeLibrary
{
public:
    TOrvPmeLibrary();
    ~TOrvPmeLibrary();
    TOrvPmeLibrary(const TOrvPmeLibrary&) = delete;
    TOrvPmeLibrary& operator=(const TOrvPmeLibrary&) = delete;

    // Reads the whole file; a file that cannot be read leaves an empty
    // library and a configuration error.
    void InitLib(const QString& LibFileName);
    void InitLib(QIODevice& LibStream);
    // The library text itself (as the template document keeps it).
    void InitLibText(const QString& LibText);
    void Clear();

    // The part of a type (pptMain, pptRefrigeration to pptGeneral), a library
    // of its own; none for the other types or before loading.
    TOrvCustomInputFile* TypeInputFile(TOrvPmeProjectType TypeOf) const;
    // Line n of the main part's string section; empty when there is none.
    QString LibString(int n) const;
    const QStringList& Strings() const { return FStrings; }
    const TOrvPmeAidRates& AidRates() const { return FAidRates; }
    // What the loaded library lacks that the models need; empty when it is complete.
    const QStringList& ConfigurationErrors() const { return FConfigurationErrors; }

    // Installs the reader of a type's part in place of any earlier one (none
    // removes it). A library already loaded is read by it at once.
    void SetPartReader(TOrvPmeProjectType TypeOf, IOrvPmeLibraryPartReader* Reader);
    IOrvPmeLibraryPartReader* PartReader(TOrvPmeProjectType TypeOf) const
    {
        return FPartReaders.at(static_cast<std::size_t>(TypeOf));
    }

    // The section name for the caption language: Name, + ".E" in English.
    static QString LanguageSection(const QString& Name);

private:
    void LoadParts();
    void LoadAidRates();

    std::unique_ptr<TOrvCustomInputFile> FWhole;
    std::array<std::unique_ptr<TOrvCustomInputFile>, PmeProjectTypeCount> FParts;
    QStringList FStrings;
    TOrvPmeAidRates FAidRates;
    QStringList FConfigurationErrors;
    std::array<IOrvPmeLibraryPartReader*, PmeProjectTypeCount> FPartReaders{};
};

// The module layer's one library, loaded once per run.
TOrvPmeLibrary& PmeLibrary();
// The parts of PmeLibrary() by type.
TOrvCustomInputFile* PmeTypeInputFiles(TOrvPmeProjectType TypeOf);
// Library string n of PmeLibrary().
QString PmeLibString(int n);
