#include "document/core/xml_node.h"
#include "framework/base/var_convert.h"
#include "simulation/engines/builder/building_model_builder.h"
#include "simulation/model/custom_building.h"
#include "simulation/project/geometry/building_geometry.h"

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
        return VarToFloatDef(text.isEmpty() ? QVariant() : QVariant(text), 0.0);
    }

private:
    const TXMLNode* FInfo;
};

}  // namespace

void BuildGeometryFromText(TOrvCustomBuilding& Building, const QString& GeometryText, TOrvCalculationType Engine)
{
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
    geometry->SetZoneLayout(static_cast<TOrvBuildingZoneLayoutType>(info.Integer(u"TypeZonage")));
    geometry->SetNbOfFloors(info.Integer(u"NbEtage"));
    geometry->SetWallsHeight(info.Number(u"HauteurMurs"));
    // DOE-2 models no plenum of its own.
    geometry->SetPlenumHeight(Engine == TOrvCalculationType::ctDOE2 ? 0.0 : info.Number(u"HauteurPlenum"));
    geometry->SetUnderGroundHeight(info.Number(u"HauteurSousSol"));
    geometry->SetLength1(info.Number(u"Longueur1"));
    geometry->SetLength2(info.Number(u"Longueur2"));
    geometry->SetWidth1(info.Number(u"Largeur1"));
    geometry->SetWidth2(info.Number(u"Largeur2"));
    geometry->SetEnd1(info.Number(u"Bout1"));
    geometry->SetEnd2(info.Number(u"Bout2"));
    geometry->SetOffSet1(info.Number(u"Ecart1"));
    geometry->SetOffSet2(info.Number(u"Ecart2"));
    geometry->SetOffSet3(info.Number(u"Ecart3"));
    geometry->SetWindowToWallRatio(1, info.Number(u"W2WRatioNorth"));
    geometry->SetWindowToWallRatio(3, info.Number(u"W2WRatioSouth"));
    geometry->SetWindowToWallRatio(4, info.Number(u"W2WRatioWest"));
    geometry->SetWindowToWallRatio(2, info.Number(u"W2WRatioEast"));
    const TGeometryInfo idf(info.Child(u"IDF"));
    geometry->SetFileName(idf.Text(u"NomFichier"));
    geometry->SetOutIdfText(idf.Text(u"Contenu"));
    geometry->Execute();
}
