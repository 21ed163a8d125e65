#include "ui/modules/compressed_air/cmp_page_core.h"

#include "framework/base/format_settings.h"
#include "framework/base/number_format.h"
#include "framework/base/orv_exception.h"
#include "framework/base/string_list.h"
#include "models/modules/base/financial_aid.h"
#include "models/modules/compressed_air/air_audit.h"
#include "models/modules/compressed_air/cmp_measure.h"
#include "models/modules/compressed_air/cmp_measures.h"
#include "models/modules/compressed_air/cmp_project.h"

QString FormatNumber(int Decimals, double Value)
{
    QString Pattern = QStringLiteral("#,##0");
    if (Decimals > 0)
        Pattern += u'.' + QString(Decimals, u'0');
    return FormatFloat(Pattern, Value, gUserFormatSettings);
}

QString WrapText(const QString& Text, int Width)
{
    QStringList Lines;
    QString Line;
    QString Word;
    auto PlaceWord = [&] {
        if (!Line.isEmpty() && Line.size() + Word.size() > Width) {
            Lines.append(Line);
            Line.clear();
        }
        Line += Word;
        Word.clear();
    };
    for (QChar c : Text) {
        Word += c;
        if (c == u' ' || c == u'-' || c == u'\t')
            PlaceWord();
    }
    PlaceWord();
    if (!Line.isEmpty())
        Lines.append(Line);
    return Lines.join(u'\n');
}

QString CmpErrorBadge(int Count)
{
    if (Count < 1)
        return {};
    const QString Text =
        Count == 1 ? QStringLiteral("%1 erreur !").arg(Count) : QStringLiteral("%1 erreurs !").arg(Count);
    // The blanks around the text belong to the badge: kept as typed.
    return QStringLiteral(
               " <span style=\"white-space:pre; color:#FFFFFF; background-color:#FF0000\">  %1  </span>")
        .arg(Text);
}

QString CmpItemNotes(const QString& Name, bool Ticked, int Errors)
{
    QString Notes = WrapText(Name, 120).toHtmlEscaped().replace(u'\n', QStringLiteral("<br>"));
    if (Ticked)
        Notes += CmpErrorBadge(Errors);
    return Notes;
}

QString CmpSupportMessage(bool ProjectValid)
{
    if (ProjectValid)
        return QStringLiteral("La demande d’appui financier doit être égale ou supérieure à 5 000 $");
    return QStringLiteral(
        "Il existe des mesures non-valides. SVP complétez, corrigez ou décochez ces mesures "
        "afin de permettre le bon calcul de l'appui financier");
}

namespace
{

class TCmpProjectPageModel : public ICompAirPageModel
{
public:
    explicit TCmpProjectPageModel(TOrvCmpProject& Project) : FProject(Project) {}

    bool Selected(int Index) const override { return Measure(Index)->Selected(); }
    void SetSelected(int Index, bool Value) override { Measure(Index)->SetSelected(Value); }
    QString Name(int Index) const override { return Measure(Index)->Name(); }
    int MeasureErrors(int Index) const override { return Measure(Index)->ErrorsList().Count(); }
    int AuditErrors() const override
    {
        TOrvcmpAirAudit& Audit = FProject.AirAudit();
        if (!Audit.Enabled() || Audit.GetIsValid())
            return 0;
        return Audit.ErrorsList().Count();
    }
    bool IsValid() const override { return FProject.GetIsValid(); }
    double Dollars() const override
    {
        TOrvPmeCustomFinancialAid* Aid = FProject.FinancialAid();
        return Aid ? Aid->Dollars() : 0;
    }
    void Execute() override { FProject.Execute(); }
    QStringList GetValues() override { return FProject.GetValues().Lines(); }

private:
    TOrvcmpCustomMeasure* Measure(int Index) const
    {
        switch (Index) {
        case 0:
            return FProject.Mes1();
        case 1:
            return FProject.Mes2();
        case 2:
            return FProject.Mes3();
        case 3:
            return FProject.Mes4();
        case 4:
            return FProject.Mes5();
        case 5:
            return FProject.Mes6();
        }
        throw EOrvException(QStringLiteral("Index Non valide!"));
    }

    TOrvCmpProject& FProject;
};

}  // namespace

std::unique_ptr<ICompAirPageModel> CmpProjectPageModel(TOrvCmpProject& Project)
{
    return std::make_unique<TCmpProjectPageModel>(Project);
}

void CompAirPageCore::Display()
{
    if (!FModel)
        return;
    for (int i = 0; i < ItemCount; ++i) {
        TCmpPageItem& Item = FItems[i];
        Item = TCmpPageItem();
        Item.Caption = QStringLiteral("Mesure %1").arg(i + 1);
        Item.Ticked = FModel->Selected(i);
        Item.HasInfo = i < 2;
    }
    UpdateExclusiveChoice();
    FModel->Execute();
    RefreshNotes();
}

void CompAirPageCore::UpdateExclusiveChoice()
{
    // Measures 1, 2 and 6 exclude each other. A ticked item stays enabled, so
    // a stored project that selects two of them can still be corrected.
    const bool t0 = FItems[0].Ticked, t1 = FItems[1].Ticked, t5 = FItems[5].Ticked;
    FItems[0].Enabled = t0 || !(t1 || t5);
    FItems[1].Enabled = t1 || !(t0 || t5);
    FItems[5].Enabled = t5 || !(t0 || t1);
    for (int i = 2; i < 5; ++i)
        FItems[i].Enabled = true;
}

void CompAirPageCore::RefreshNotes()
{
    if (!FModel)
        return;
    const int Audit = FModel->AuditErrors();
    for (int i = 0; i < ItemCount; ++i)
        FItems[i].Notes = CmpItemNotes(FModel->Name(i), FItems[i].Ticked, Audit + FModel->MeasureErrors(i));
    RefreshSupport();
}

void CompAirPageCore::RefreshSupport()
{
    FModel->Execute();
    FSupportDollars = FModel->Dollars();
    FSupportMessage = CmpSupportMessage(FModel->IsValid());
    FSupportMessageVisible = !(FSupportDollars > 0);
}

bool CompAirPageCore::CheckClick(int Index)
{
    if (!FModel || Index < 0 || Index >= ItemCount)
        return false;
    TCmpPageItem& Item = FItems[Index];
    if (Locked() || !Item.Enabled) {
        if (FBeep)
            FBeep();
        return false;
    }
    FSelectedItem = Index;
    Item.Ticked = !Item.Ticked;
    FModel->SetSelected(Index, Item.Ticked);
    FModel->Execute();
    if (FOnDataChange)
        FOnDataChange();
    UpdateExclusiveChoice();
    RefreshNotes();
    return true;
}

void CompAirPageCore::ButtonClick(int Index)
{
    if (Index < 0 || Index >= ItemCount)
        throw EOrvException(QStringLiteral("Index Non valide!"));
    if (!FModel)
        return;
    if (FLauncher)
        FLauncher(Index, Locked());
    RefreshNotes();
}

void CompAirPageCore::DoubleClick(int Index)
{
    if (Index < 0 || Index >= ItemCount)
        return;
    if (FItems[Index].Ticked && FItems[Index].Enabled)
        ButtonClick(Index);
}

QString CompAirPageCore::ProjectText() const
{
    return FModel ? FModel->GetValues().join(u'\n') : QString();
}
