#include "models/modules/compressed_air/cmp_project.h"

#include "framework/model/var_list.h"
#include "framework/template/input_file.h"
#include "framework/template/module_text.h"
#include "framework/template/var_file.h"
#include "models/modules/base/main_project.h"
#include "models/modules/base/model_classes.h"
#include "models/modules/base/pme_library.h"
#include "models/modules/compressed_air/air_audit.h"
#include "models/modules/compressed_air/cmp_equipment.h"
#include "models/modules/compressed_air/cmp_financial_aid.h"
#include "models/modules/compressed_air/cmp_library.h"
#include "models/modules/compressed_air/cmp_measures.h"
#include "models/modules/compressed_air/cmp_types.h"
#include "models/modules/compressed_air/cmp_workbook_import.h"

#include <QRegularExpression>

#include <cmath>

namespace
{

constexpr int kStoredDecimals = CmpStoredDecimals;
constexpr int kPrecision = CmpPrecision;
constexpr double kFullLoadPower = 19;      // kW per 100 cfm
constexpr double kNoLoadPowerCap = 33.25;  // row 0 never reads more

// Keys of the equipment lists and working periods: rewritten whole from the
// lists, so a stored one that was not written again is stale, not unread.
bool IsListKey(const QString& Key)
{
    static const QRegularExpression pattern(
        QStringLiteral("^(NB(EQU|EQK)|(NAM|PHP|FLO|CAP)(EQU|EQK)\\d+|(NAM|PHP|FLO|CAP)EQN|WP\\d+[MS])$"),
        QRegularExpression::CaseInsensitiveOption);
    return pattern.match(Key).hasMatch();
}

void CopySections(const TOrvMemIniFile& From, TOrvMemIniFile& To)
{
    for (const QString& section : From.ReadSections()) {
        const TStringList values = From.ReadSectionValues(section);
        for (int i = 0; i < values.Count(); ++i)
            To.WriteString(section, values.Names(i), values.ValueFromIndex(i));
    }
}

}  // namespace

QString CmpString(int n)
{
    return CmpLibrary().LibString(n);
}

// ---------------------------------------------------------------------------

TOrvCmpProject::TOrvCmpProject()
{
    FAirAudit = std::make_unique<TOrvcmpAirAudit>(this);
    FMeasures = std::make_unique<TOrvCmpCustomMeasures>(this);
}

TOrvCmpProject::~TOrvCmpProject()
{
    // The measures ask the audit and each other while they go.
    FMeasures.reset();
    FAirAudit.reset();
}

TOrvcmpMeasure1* TOrvCmpProject::GetMes1() const
{
    return static_cast<TOrvcmpMeasure1*>(FMeasures->Measure(TOrvcmpMeasureType::cmtNewCompressor));
}

TOrvcmpMeasure2* TOrvCmpProject::GetMes2() const
{
    return static_cast<TOrvcmpMeasure2*>(FMeasures->Measure(TOrvcmpMeasureType::cmtNewCompressor75HP));
}

TOrvcmpMeasure3* TOrvCmpProject::GetMes3() const
{
    return static_cast<TOrvcmpMeasure3*>(FMeasures->Measure(TOrvcmpMeasureType::cmtNewDryer));
}

TOrvcmpMeasure4* TOrvCmpProject::GetMes4() const
{
    return static_cast<TOrvcmpMeasure4*>(FMeasures->Measure(TOrvcmpMeasureType::cmtNewDessicantDryer));
}

TOrvcmpMeasure5* TOrvCmpProject::GetMes5() const
{
    return static_cast<TOrvcmpMeasure5*>(FMeasures->Measure(TOrvcmpMeasureType::cmtNewAirValve));
}

TOrvcmpMeasure6* TOrvCmpProject::GetMes6() const
{
    return static_cast<TOrvcmpMeasure6*>(FMeasures->Measure(TOrvcmpMeasureType::cmtMoreAirStorage));
}

double TOrvCmpProject::SpecificPower(double pc, double GalCfm) const
{
    // Also catches a percent that is not a number.
    if (!(std::trunc(pc) > 0))
        return kNoLoadPowerCap;
    if (pc >= 100)
        return kFullLoadPower;
    const int k = static_cast<int>(std::trunc(pc));
    const int d = k / 10;
    const int r = k - 10 * d;
    const auto rowValue = [&](int row) {
        const auto& table = CmpPartLoadPowerTable[static_cast<std::size_t>(row)];
        const double low = table[static_cast<std::size_t>(d)];
        const double high = table[static_cast<std::size_t>(d + 1)];
        const double percentOfPower = low + (high - low) * r / 10;
        const double value = percentOfPower / 100 * kFullLoadPower / (k / 100.0);
        return row == 0 && value >= kNoLoadPowerCap ? kNoLoadPowerCap : value;
    };
    if (GalCfm == -1)
        return rowValue(0);
    if (!(GalCfm > 1))
        return rowValue(1);
    if (!(GalCfm < 3))
        return rowValue(3);
    const int g = static_cast<int>(std::trunc(GalCfm));
    return rowValue(g) + (GalCfm - g) * (rowValue(g + 1) - rowValue(g));
}

double TOrvCmpProject::AjustedPsi(double psi, int ajst) const
{
    return 1 - (psi - FNominalPressure) * FPressureAjustmentRatio * ajst;
}

void TOrvCmpProject::Execute()
{
    if (MainLocked())
        return;
    TOrvPmeCustomProject::Execute();
    ExecuteMeasures();
    ExecuteErrors();
}

QString TOrvCmpProject::GetVersionNumber() const
{
    if (MainLocked())
        return TOrvPmeCustomProject::GetVersionNumber();
    return QStringLiteral("110");
}

bool TOrvCmpProject::GetIsValid() const
{
    if (IsValidated())
        return FIsValid;
    const bool audit = FAirAudit->IsValid();
    const bool measures = FMeasures->IsValid();
    FIsValid = audit && measures && FLibraryFaults.isEmpty();
    // The checks of one pass are made once; Execute starts the next pass.
    const_cast<TOrvCmpProject*>(this)->SetIsValidated(true);
    return FIsValid;
}

int TOrvCmpProject::GetNbErrors() const
{
    return FAirAudit->NbErrors() + FMeasures->NbErrors() + static_cast<int>(FLibraryFaults.size());
}

void TOrvCmpProject::InitVar()
{
    TOrvPmeCustomProject::InitVar();
    FVarFile = std::make_unique<TOrvCustomVarFile>(PmeTypeInputFiles(TOrvPmeProjectType::pptCompression),
                                                   QStringLiteral("V.PROJ"));
    FNominalPressure = FVarFile->GetVarF(QStringLiteral("PNOM"), 0);
    FPressureAjustmentRatio = FVarFile->GetVarF(QStringLiteral("AJSTP"), 0);
    FLibraryFaults = CmpLibrary().Faults();
    FMeasures->InitVar();
    FAirAudit->InitVar();
}

void TOrvCmpProject::LoadVar()
{
    TOrvPmeCustomProject::LoadVar();
    FAirAudit->LoadVar(Values());
    FMeasures->LoadVar(Values());
}

void TOrvCmpProject::SaveVar()
{
    TOrvPmeCustomProject::SaveVar();
    FModelValues.Clear();
    FAirAudit->SaveVar(FModelValues);
    FMeasures->SaveVar(FModelValues);
}

void TOrvCmpProject::ExecuteMeasures()
{
    TOrvPmeCustomProject::ExecuteMeasures();
    // Factors built from missing library values would be wrong figures.
    if (!FLibraryFaults.isEmpty())
        return;
    for (int i = 0; i < FMeasures->Count(); ++i) {
        TOrvcmpCustomMeasure* measure = FMeasures->GetItem(i);
        if (!measure->Selected() || !measure->IsValid() || measure->KwhSavings() == 0)
            continue;
        TOrvPmeEEEmeasure* record = NewMeasure(measure->Abrev(), measure->Code(), measure->KwhSavings(),
                                               measure->ReferenceConsumption());
        record->SetOptimizedConsumption(measure->OptimizedConsumption());
        record->SetReferenceConsumption2(measure->RefConsumption());
        QString equipment = measure->EquipmentName() + QStringLiteral(": ");
        record->SetCosts(measure->Costs());
        if (measure->EquipmentNew().Enabled()) {
            equipment += measure->EquipmentNew().Name();
        } else {
            const TOrvCmpEquipmentItems& kept = measure->EquipmentsToKeep();
            QStringList names;
            for (int k = 0; k < kept.Count(); ++k)
                names.append(kept.GetItem(k)->Name());
            equipment += names.join(QStringLiteral("; "));
        }
        record->Info().SetEquipment(equipment);
    }
}

void TOrvCmpProject::ExecuteErrors()
{
    TOrvPmeCustomProject::ExecuteErrors();
    for (const QString& fault : FLibraryFaults)
        ListErrors().Add(fault);
    const TOrvPmeMsgValidationList& audit = FAirAudit->ErrorsList();
    for (int i = 0; i < audit.Count(); ++i)
        ListErrors().Add(FAirAudit->Name() + QStringLiteral(" : ") + audit.Strings(i));
    for (int m = 0; m < FMeasures->Count(); ++m) {
        const TOrvcmpCustomMeasure* measure = FMeasures->GetItem(m);
        for (int i = 0; i < measure->ErrorsList().Count(); ++i)
            ListErrors().Add(measure->LongName() + QStringLiteral(" : ") + measure->ErrorsList().Strings(i));
    }
}

int TOrvCmpProject::GetErrorsObjects(IOrvPmeErrorTree& Nodes, int mode)
{
    const IOrvPmeErrorTree::TNode root = GetErrorsObjectsRoot(Nodes, mode);
    if (root == IOrvPmeErrorTree::NoNode)
        return 0;
    const QString word = PmeLibString(9);
    const auto addGroup = [&](const QString& title, const TOrvPmeMsgValidationList& messages,
                              TOrvObject0* data) {
        const int n = messages.Count();
        if (n <= 0 || (mode != 0 && mode != 2))
            return;
        const IOrvPmeErrorTree::TNode node =
            Nodes.AddChild(root,
                           title + QStringLiteral("  ( %1 ").arg(n) + word +
                               (n >= 2 ? QStringLiteral("s") : QString()) + QStringLiteral(" )"),
                           data);
        for (int k = 0; k < n; ++k)
            Nodes.AddChild(node, QString::number(k + 1) + QStringLiteral(": ") + messages.Strings(k), data);
    };
    addGroup(FAirAudit->Name(), FAirAudit->ErrorsList(), FAirAudit.get());
    for (int m = 0; m < FMeasures->Count(); ++m) {
        TOrvcmpCustomMeasure* measure = FMeasures->GetItem(m);
        addGroup(measure->LongName(), measure->ErrorsList(), measure);
    }
    const int total = GetNbErrors();
    TOrvPmeMainProject::SetNodeNbErrors(Nodes, root, total);
    return total;
}

TStringList TOrvCmpProject::GetValues()
{
    // The common sections come first, then the model's own ("AA", "MESU1"...).
    TOrvPmeCustomProject::GetValues();
    CopySections(FModelValues, Values());
    for (const QString& section : FUnreadValues.ReadSections()) {
        const TStringList values = FUnreadValues.ReadSectionValues(section);
        for (int i = 0; i < values.Count(); ++i) {
            if (!Values().ValueExists(section, values.Names(i)))
                Values().WriteString(section, values.Names(i), values.ValueFromIndex(i));
        }
    }
    return detail::ModuleTextLines(Values());
}

void TOrvCmpProject::SetValues(const TStringList& sl)
{
    TOrvPmeCustomProject::SetValues(sl);
    LoadVar();
    // What this version neither reads nor writes is kept for the next save.
    SaveVar();
    FUnreadValues.Clear();
    for (const QString& section : Values().ReadSections()) {
        if (IsCommonSection(section))
            continue;
        const TStringList values = Values().ReadSectionValues(section);
        for (int i = 0; i < values.Count(); ++i) {
            const QString key = values.Names(i);
            if (!FModelValues.ValueExists(section, key) && !IsListKey(key))
                FUnreadValues.WriteString(section, key, values.ValueFromIndex(i));
        }
    }
    Values().Clear();
}

void TOrvCmpProject::Vlist(TOrvvarList& sl)
{
    TOrvPmeCustomProject::Vlist(sl);
    sl.AddNodeAndTitle(ClassName());
    sl.SetGoSort(true);
    sl.addFmt(QStringLiteral("NominalPressure"), FNominalPressure, kStoredDecimals, kPrecision);
    sl.addFmt(QStringLiteral("PressureAjustmentRatio"), FPressureAjustmentRatio, kStoredDecimals, kPrecision);
    sl.SetGoSort(false);
    FAirAudit->Vlist(sl);
    FMeasures->Vlist(sl);
    sl.DecLevel(1);
}

// ---------------------------------------------------------------------------

TOrvPmeModelClasses CmpModelClasses()
{
    TOrvPmeModelClasses classes;
    classes.NewProject = [] { return std::make_unique<TOrvCmpProject>(); };
    classes.NewAid = [](TOrvPmeCustomProject& Project) -> std::unique_ptr<TOrvPmeCustomFinancialAid> {
        return std::make_unique<TOrvcmpFinancialAid>(static_cast<TOrvCmpProject*>(&Project));
    };
    classes.ImportWorkbook = ImportCmpWorkbook;
    return classes;
}

void InstallCompressedAirModel()
{
    CmpLibrary();
    SetPmeModelClasses(TOrvPmeProjectType::pptCompression, CmpModelClasses());
}

void UninstallCompressedAirModel()
{
    SetPmeModelClasses(TOrvPmeProjectType::pptCompression, {});
    PmeLibrary().SetPartReader(TOrvPmeProjectType::pptCompression, nullptr);
}
