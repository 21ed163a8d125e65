// The listing of a measure and of the inputs its kind uses.

#include "framework/base/orv_types.h"
#include "models/modules/refrigeration/rfg_basics.h"
#include "models/modules/refrigeration/rfg_project.h"

namespace
{

// Writes one input under its fixed key (listing) or under a measure caption
// (reports); an input without a caption of its own keeps its fixed key.
class TInputWriter
{
public:
    TInputWriter(TOrvvarList& cList, int cMode) : List(cList), Mode(cMode) {}

    // Only mode 0 with a caption of zero or more takes the caption line; any other mode, or a
    // negative caption, yields the fixed key.
    QString Key(const QString& Fixed, int Caption) const
    {
        return Mode == 0 && Caption >= 0 ? RfgCaptionLine(TOrvrfgComponentType::rctMesure, Caption) : Fixed;
    }
    void Text(const QString& Fixed, int Caption, const QString& Value)
    {
        List.addFmt(Key(Fixed, Caption), Value);
    }
    void Integer(const QString& Fixed, int Caption, int Value) { List.addFmt(Key(Fixed, Caption), Value); }
    void Number(const QString& Fixed, int Caption, double Value, int Decimals)
    {
        List.addFmt(Key(Fixed, Caption), Value, TOrvNumFmt{.Decimals = Decimals});
    }
    // The description's caption in the reports is project caption 13.
    void Desc(const QString& Value)
    {
        // This bypasses Key because the caption belongs to the project component, whereas Key
        // looks captions up under the measure component.
        List.addFmt(Mode == 0 ? RfgCaptionLine(TOrvrfgComponentType::rctProjet, 13) : QStringLiteral("Desc"),
                    Value);
    }

    TOrvvarList& List;
    const int Mode;
};

}  // namespace

// The measure's kind decides which inputs are written, so fields the kind doesn't use stay out of
// the list even if they hold values.
void TOrvrfgMesInputVar::Varlist(TOrvvarList& List, int Mode) const
{
    using enum TOrvrfgTypeMesure;
    // Without a measure or project the three flags below are all false, which selects the
    // non-metric, non-v3 and non-existing-building branches.
    const TOrvrfgProject* project = FMesure ? FMesure->Project() : nullptr;
    const bool metric = project && project->UnitesSI();
    const bool v3 = project && project->IsV3();
    const bool existing =
        project && project->Info() && project->Info()->TypeOfProj() == TOrvProjectType::ptExistingBuilding;
    TInputWriter w(List, Mode);
    // A missing measure counts as rmIndefini and reaches the default branch, so nothing is
    // written.
    switch (FMesure ? FMesure->TypeOfMes() : rmIndefini) {
    case rmAutreKomp:
        w.Desc(Desc);
        break;
    case rmDechFlott:
        // The key stays "Temperature" in both modes, since this call doesn't go through the
        // writer. The offset -32 and factor 5/9 turn 50 °F into 10 °C.
        List.addFmt(QStringLiteral("Temperature"), Temperature, metric, QStringLiteral("°F"),
                    QStringLiteral("°C"), -32, 0.5555555555555556, 1, 15);
        if (!v3)
            List.addFmt(QStringLiteral("OnOff"), OnOFF, false);
        break;
    case rmSuraEvapPomp:
        w.Integer(QStringLiteral("NumberOf"), 2, NumberOf);
        break;
    case rmDegivGazCho:
        w.Integer(QStringLiteral("NumberOf"), 1, NumberOf);
        w.Number(QStringLiteral("Puissance"), 3, Puissance, 1);
        break;
    case rmEfvVentCond:
        w.Number(QStringLiteral("Pourcentage"), 13, Pourcentage, 0);
        // Mode 0 writes the choice as text, with captions starting at 20: Selection 2 gives
        // caption 22. Other modes write the bare number, so the listing doesn't depend on caption
        // wording.
        if (v3) {
            if (Mode == 0)
                w.Text(QStringLiteral("Selection"), 19,
                       RfgCaptionLine(TOrvrfgComponentType::rctMesure, 20 + Selection));
            else
                w.Integer(QStringLiteral("Selection"), 19, Selection);
        }
        break;
    case rmCtrlChaufDal:
        // Several kinds share the key "Puissance" but each passes its own caption number, so a
        // report labels the same field differently from kind to kind.
        w.Number(QStringLiteral("Puissance"), 20, Puissance, 1);
        break;
    case rmCtrlCablDraEvap:
        w.Number(QStringLiteral("Puissance"), 4, Puissance, 1);
        break;
    case rmIsoThermEspRefr:
        // Writes keys Resistance.0 and Resistance.1; the factor turns R 20 into about RSI 3.52.
        for (int i = 0; i < 2; ++i)
            List.addFmt(QStringLiteral("Resistance.") + QString::number(i), GetResistance(i), metric,
                        QStringLiteral("R"), QStringLiteral("RSI"), 0, 0.17611018368231898, 1, 15);
        break;
    case rmReducInfil:
        // Resistance.0 is listed only for an existing building; the second value keeps the key
        // Resistance.1 either way. Neither is given a unit conversion here, unlike the same field
        // under rmIsoThermEspRefr.
        if (existing)
            w.Number(QStringLiteral("Resistance.0"), 43, GetResistance(0), 1);
        w.Number(QStringLiteral("Resistance.1"), 44, GetResistance(1), 1);
        break;
    case rmReducGainInt:
        w.Number(QStringLiteral("Puissance"), 13, Puissance, 1);
        break;
    case rmAutreImpakChargRefr:
        w.Number(QStringLiteral("Puissance"), 14, Puissance, 1);
        break;
    case rmEfvPompSec:
        w.Desc(Desc);
        w.Integer(QStringLiteral("NumberOf"), 48, NumberOf);
        w.Number(QStringLiteral("Puissance"), 49, Puissance, 1);
        if (!v3)
            w.Number(QStringLiteral("Pourcentage"), 50, Pourcentage, 0);
        w.Integer(QStringLiteral("NbHeures"), 51, NbHeures);
        break;
    default:
        break;
    }
}

void TOrvrfgMesure::Vlist(TOrvvarList& sl)
{
    TOrvrfgObject::Vlist(sl);
    sl.addFmt(QStringLiteral("IDmes"), IDmes());
    sl.addFmt(QStringLiteral("TypeOfMesList"), RfgMesuresListCaption(TypeOfMesList()));
    sl.addFmt(QStringLiteral("IsAuto"), IsAuto(), false);
    // A measure without an owner still gets this key, with an empty name.
    sl.addFmt(QStringLiteral("OwnerObject.Name"), OwnerObject() ? OwnerObject()->Name() : QString());
    sl.addFmt(QStringLiteral("IsActiveAndValid"), IsActiveAndValid(), false);
    sl.addFmt(QStringLiteral("DescIdx"), DescIdx());
}
