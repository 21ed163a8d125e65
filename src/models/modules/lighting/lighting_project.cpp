#include "models/modules/lighting/lighting_project.h"

#include "framework/base/number_format.h"
#include "framework/base/short_codes.h"
#include "framework/base/string_list.h"
#include "framework/template/module_text.h"
#include "models/modules/base/main_project.h"
#include "models/modules/base/model_classes.h"
#include "models/modules/lighting/lighting_library.h"
#include "models/modules/lighting/lighting_workbook_import.h"

// ---------------------------------------------------------------------------
// Bill of materials

TOrvEclMaterial::TOrvEclMaterial(TOrvEclMaterials* cMaterials) : TOrvObjectOfList(cMaterials), FMaterials(cMaterials)
{
    SetEnabled(true);
}

QString TOrvEclMaterial::Name() const
{
    return FMaterials->Project()->GetLuminaireName(FIDluminaire);
}

QStringList TOrvEclMaterial::LuminaireList() const
{
    return {QString::number(RefNo() + 1), Name(), QString::number(FNumberOfLuminaires),
            FIsExitSigns ? QString() : QString::number(FNumberOfLampsPerLuminaire),
            FIsExitSigns ? QString() : QString::number(FNumberOfLamps)};
}

void TOrvEclMaterial::SetLuminaireList(const QString& Value)
{
    TStringList items;
    items.SetCommaText(Value);
    const auto item = [&](int i) { return i < items.Count() ? items.Strings(i) : QString(); };
    FIDluminaire = FMaterials->Project()->FindLuminaireIdByName(item(1));
    FNumberOfLuminaires = StrToIntDef(item(2), 0);
    if (!item(3).isEmpty() || !item(4).isEmpty()) {
        FNumberOfLampsPerLuminaire = StrToIntDef(item(3), 0);
        FNumberOfLamps = StrToIntDef(item(4), 0);
    } else {
        FIsExitSigns = true;
    }
}

TOrvEclMaterials::TOrvEclMaterials(TOrvEclProject* cProject)
    : TOrvObjectListOf(QStringLiteral("BillOfMaterial"), QStringLiteral("BofM")), FProject(cProject)
{
}

int TOrvEclMaterials::NumberOfLuminaires() const
{
    int total = 0;
    for (const TOrvEclMaterial* line : *this)
        total += line->NumberOfLuminaires();
    return total;
}

int TOrvEclMaterials::NumberOfLamps() const
{
    int total = 0;
    for (const TOrvEclMaterial* line : *this)
        total += line->NumberOfLamps();
    return total;
}

// ---------------------------------------------------------------------------
// Project

TOrvEclProject::TOrvEclProject()
    : FZones(std::make_unique<TOrvEclZones>(this)), FBillOfMaterial(std::make_unique<TOrvEclMaterials>(this)),
      Fdbase(EclLibrary().RequireDatabase())
{
    SetTypeOf(TOrvPmeProjectType::pptEclairage);
    FInstallationHourlyRate = EclLibrary().Values().InstallationHourlyRate;
    // Records of one programme code merge into one.
    EEEmeasures().SetDuplicateMes(false);
}

TOrvEclProject::~TOrvEclProject()
{
    FZones->Clear();
    FBillOfMaterial->Clear();
}

bool TOrvEclProject::UnitesSI() const
{
    return MainProject() && MainProject()->UnitesSI();
}

TOrvEclZone* TOrvEclProject::NewZone()
{
    auto zone = std::make_unique<TOrvEclZone>(FZones.get());
    QString name;
    bool taken = true;
    while (taken) {
        name = QStringLiteral("Zone no ") + QString::number(FCptZone++);
        taken = false;
        for (const TOrvEclZone* other : *FZones)
            if (other->Name().compare(name, Qt::CaseInsensitive) == 0)
                taken = true;
    }
    TOrvEclZone* added = FZones->GetItem(FZones->Add(std::move(zone)));
    added->SetName(name);
    TStringList ids;
    for (const QString& id : FZones->GetXmlIDs())
        ids.Add(id);
    added->SetXmlID(MainProject() ? MainProject()->NewCode(ids) : NewUniqueCode(&ids));
    return added;
}

TOrvEclMaterial* TOrvEclProject::NewMaterial()
{
    return FBillOfMaterial->GetItem(FBillOfMaterial->Add(std::make_unique<TOrvEclMaterial>(FBillOfMaterial.get())));
}

TOrvEclMaterial* TOrvEclProject::NewMaterial(const QString& cInit)
{
    TOrvEclMaterial* line = NewMaterial();
    line->SetLuminaireList(cInit);
    return line;
}

const TXMLLuminaireType* TOrvEclProject::GetLuminaire(int ID) const
{
    return Fdbase->Get_Luminaires().Get_LuminaireByID(ID);
}

QString TOrvEclProject::GetLuminaireName(int ID) const
{
    const TXMLLuminaireType* luminaire = GetLuminaire(ID);
    if (!luminaire || !luminaire->Get_LampType() || !luminaire->Get_LampCategorie())
        return QString();
    return luminaire->Get_LampType()->Get_Name() + QLatin1Char(' ') + luminaire->Get_LampCategorie()->Get_Name();
}

QString TOrvEclProject::GetLuminaireAbrev(int ID) const
{
    const TXMLLuminaireType* luminaire = GetLuminaire(ID);
    if (!luminaire || !luminaire->Get_LampType() || !luminaire->Get_LampCategorie())
        return QString();
    return luminaire->Get_LampType()->Get_Abrev() + QLatin1Char(' ') + luminaire->Get_LampCategorie()->Get_Abrev();
}

int TOrvEclProject::FindLuminaireIdByName(const QString& cName) const
{
    for (const TXMLLuminaireType& luminaire : Fdbase->Get_Luminaires()) {
        if (!luminaire.Get_LampType() || !luminaire.Get_LampCategorie())
            continue;
        if (GetLuminaireName(luminaire.Get_ID()) == cName)
            return luminaire.Get_ID();
    }
    return 0;
}

int TOrvEclProject::FindLuminaireIdByTypCatID(int cTypID, int cCatId) const
{
    for (const TXMLLuminaireType& luminaire : Fdbase->Get_Luminaires()) {
        if (!luminaire.Get_LampType() || !luminaire.Get_LampCategorie())
            continue;
        if (luminaire.Get_lampTypeID() == cTypID && luminaire.Get_lampCategeoryID() == cCatId)
            return luminaire.Get_ID();
    }
    return 0;
}

QString TOrvEclProject::GetVersionNumber() const
{
    return Locked() ? TOrvPmeCustomProject::GetVersionNumber() : QStringLiteral("110");
}

bool TOrvEclProject::GetIsValid() const
{
    if (!IsValidated()) {
        FIsValidCache = FZones->IsValid();
        const_cast<TOrvEclProject*>(this)->SetIsValidated(true);
    }
    return FIsValidCache;
}

int TOrvEclProject::GetNbErrors() const
{
    int total = 0;
    for (const TOrvEclZone* zone : *FZones)
        total += zone->NbErrors();
    return total;
}

void TOrvEclProject::LoadVar()
{
    TOrvPmeCustomProject::LoadVar();
    FZones->LoadVar(FLoadWarnings);
}

void TOrvEclProject::SaveVar()
{
    FZones->SaveVar();
}

TStringList TOrvEclProject::GetValues()
{
    TOrvPmeCustomProject::GetValues();
    TOrvMemIniFile& values = Values();
    values.WriteInteger(TagIni(), QStringLiteral("NBZ"), FZones->Count());
    values.WriteInteger(TagIni(), QStringLiteral("NBM"), FBillOfMaterial->Count());
    // A zone's name may hold a line break: its values are written as free
    // texts, which keeps them on one line.
    for (TOrvEclZone* zone : *FZones) {
        const TOrvvarList& variables = zone->SLvar();
        for (int i = 0; i < variables.Count(); ++i) {
            const QString& line = variables.Strings(i);
            if (line.trimmed().isEmpty())
                continue;
            const qsizetype equal = line.indexOf(u'=');
            detail::WriteModuleText(values, zone->Tag(), equal < 0 ? QString() : line.left(equal),
                                    equal < 0 ? line : line.mid(equal + 1));
        }
    }
    for (const TOrvEclMaterial* line : *FBillOfMaterial) {
        TStringList items;
        for (const QString& item : line->LuminaireList())
            items.Add(item);
        values.WriteString(QStringLiteral("BofM"), line->Tag(), items.CommaText());
    }
    return detail::ModuleTextLines(values);
}

void TOrvEclProject::SetValues(const TStringList& sl)
{
    TOrvPmeCustomProject::SetValues(sl);
    FLoadWarnings.clear();
    TOrvMemIniFile& values = Values();
    const int zones = values.ReadInteger(TagIni(), QStringLiteral("NBZ"), 0);
    for (int i = 0; i < zones; ++i) {
        TOrvEclZone* zone = NewZone();
        for (const QString& name : values.ReadSection(zone->Tag()))
            zone->SLvar().Add(name + u'=' + detail::ReadModuleText(values, zone->Tag(), name));
    }
    const int lines = values.ReadInteger(TagIni(), QStringLiteral("NBM"), 0);
    for (int i = 0; i < lines; ++i)
        NewMaterial(values.ReadString(QStringLiteral("BofM"), QStringLiteral("BofM") + QString::number(i), QString()));
    LoadVar();
    values.Clear();
}

void InstallLightingModel()
{
    EclLibrary();
    SetPmeModelClasses(TOrvPmeProjectType::pptEclairage,
                       {[] { return std::make_unique<TOrvEclProject>(); }, {}, ImportLightingWorkbook});
}

void UninstallLightingModel()
{
    SetPmeModelClasses(TOrvPmeProjectType::pptEclairage, {});
    PmeLibrary().SetPartReader(TOrvPmeProjectType::pptEclairage, nullptr);
}
