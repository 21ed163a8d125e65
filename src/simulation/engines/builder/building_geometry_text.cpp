#include "document/core/xml_node.h"
#include "framework/base/var_convert.h"
#include "simulation/engines/builder/building_model_builder.h"
#include "simulation/model/custom_building.h"
#include "simulation/project/geometry/building_geometry.h"

#include <algorithm>
#include <cmath>

namespace
{

const QString UnreadableGeometry = QStringLiteral("Géométrie du bâtiment illisible : ");

// The values below one node of the geometry text, each a text child: whole
// numbers and numbers as the document's values are read, 0 when empty.
class TGeometryInfo
{
public:
    explicit TGeometryInfo(const TXMLNode* Info) : FInfo(Info) {}

    const TXMLNode* Child(QStringView Tag) const { return FInfo ? FInfo->FindChildNode(Tag) : nullptr; }
    QString Text(QStringView Tag) const { return FInfo ? FInfo->FindChildText(Tag) : QString(); }
    int Integer(QStringView Tag) const
    {
        const QString text = Text(Tag);
        return VarToIntDef(text.isEmpty() ? QVariant() : QVariant(text), 0);
    }
    double Number(QStringView Tag) const
    {
        const QString text = Text(Tag);
        const double value = VarToFloatDef(text.isEmpty() ? QVariant() : QVariant(text), 0.0);
        return std::isfinite(value) ? value : 0.0;
    }
    // The text comes from the user's document: a value beyond any building
    // is brought back within the geometry's bounds.
    double Length(QStringView Tag) const
    {
        return std::clamp(Number(Tag), 0.0, TOrvCustomBuildingGeometry::MaxLength);
    }
    double Height(QStringView Tag) const
    {
        return std::clamp(Number(Tag), 0.0, TOrvCustomBuildingGeometry::MaxHeight);
    }
    // A window covers at most its wall.
    double Ratio(QStringView Tag) const { return std::clamp(Number(Tag), 0.0, 1.0); }

private:
    const TXMLNode* FInfo;
};

}  // namespace

void BuildGeometryFromText(TOrvCustomBuilding& Building, const QString& GeometryText, TOrvCalculationType Engine)
{
    // A building whose geometry was never drawn (a new project) stores no
    // text: like an empty root, it has no geometry.
    if (GeometryText.trimmed().isEmpty())
        return;
    const QByteArray bytes = GeometryText.toUtf8();
    if (bytes.size() > GeometryTextMaxBytes)
        throw EOrvException(UnreadableGeometry +
                            QStringLiteral("le texte dépasse %1 octets").arg(GeometryTextMaxBytes));
    TXMLDocument document;
    try {
        document.LoadFromBytes(bytes);
    } catch (const EXMLDocumentError& e) {
        throw EOrvException(UnreadableGeometry + e.Message());
    }
    const TXMLNode* root = document.DocumentElement();
    if (root == nullptr || !root->HasChildNodes())
        return;
    const TGeometryInfo info(root->FindChildNode(u"Info"));
    Building.NewGeometry(info.Integer(u"Forme"));
    auto* geometry = dynamic_cast<TOrvCustomBuildingGeometry*>(Building.Geometry());
    if (geometry == nullptr)
        return;
    geometry->SetImportMaterials(info.Integer(u"ImportMateriaux") == 1);
    const int layout = info.Integer(u"TypeZonage");
    geometry->SetZoneLayout(static_cast<TOrvBuildingZoneLayoutType>(
        layout >= 0 && layout < BuildingZoneLayoutTypeCount ? layout : 0));
    geometry->SetNbOfFloors(std::clamp(info.Integer(u"NbEtage"), 0, TOrvCustomBuildingGeometry::MaxFloors));
    geometry->SetWallsHeight(info.Height(u"HauteurMurs"));
    // DOE-2 models no plenum of its own.
    geometry->SetPlenumHeight(Engine == TOrvCalculationType::ctDOE2 ? 0.0 : info.Height(u"HauteurPlenum"));
    geometry->SetUnderGroundHeight(info.Height(u"HauteurSousSol"));
    geometry->SetLength1(info.Length(u"Longueur1"));
    geometry->SetLength2(info.Length(u"Longueur2"));
    geometry->SetWidth1(info.Length(u"Largeur1"));
    geometry->SetWidth2(info.Length(u"Largeur2"));
    geometry->SetEnd1(info.Length(u"Bout1"));
    geometry->SetEnd2(info.Length(u"Bout2"));
    geometry->SetOffSet1(info.Length(u"Ecart1"));
    geometry->SetOffSet2(info.Length(u"Ecart2"));
    geometry->SetOffSet3(info.Length(u"Ecart3"));
    geometry->SetWindowToWallRatio(1, info.Ratio(u"W2WRatioNorth"));
    geometry->SetWindowToWallRatio(3, info.Ratio(u"W2WRatioSouth"));
    geometry->SetWindowToWallRatio(4, info.Ratio(u"W2WRatioWest"));
    geometry->SetWindowToWallRatio(2, info.Ratio(u"W2WRatioEast"));
    const TGeometryInfo idf(info.Child(u"IDF"));
    geometry->SetFileName(idf.Text(u"NomFichier"));
    geometry->SetOutIdfText(idf.Text(u"Contenu"));
    geometry->Execute();
}
