/*
 * Stores one control value, a number, a text or both, in a document node and, where the link and
 * the building call for it, in a companion node. SaveToNodes picks the companion's treatment and
 * runs the checks first, then writes the main node, then the companion. A failed check leaves by
 * exception, so the functions that return a result report no refusal through it.
 */
#include "ui/controls/save_to_nodes.h"

#include "document/core/control_parameters.h"
#include "document/core/document_navigation.h"
#include "document/core/xml_element_vokelle.h"
#include "framework/base/orv_exception.h"
#include "framework/base/var_convert.h"

namespace
{

TXMLElementVokelle* AsValueElement(TXMLNode* Node)
{
    return dynamic_cast<TXMLElementVokelle*>(Node);
}

// A plain node holds its value as its text: it has no child element.
void CheckTextNode(const TXMLNode* Node, bool HasNumber, bool HasText)
{
    if (!Node->IsEmptyElement())
        throw EOrvException(QStringLiteral("Erreur : Node n'est pas un Texte Element !!!"));
    // A plain node has a single text to hold the value, so number and text together are refused; a
    // value element accepts both.
    if (HasNumber && HasText)
        throw EOrvException(QStringLiteral(
            "Erreur : impossible de sauvegarde les 2 valeurs dans le meme XML node qui n'est pas un "
            "ElementVokelle"));
}

// With neither flag set the node keeps its text.
void WriteTextNode(TXMLNode* Node, double Number, bool HasNumber, const QString& Text, bool HasText)
{
    if (HasText)
        Node->SetText(Text);
    else if (HasNumber)
        Node->SetText(FloatToPointStr(Number));
}

void WriteValueElement(TXMLElementVokelle* Element, int SaveKind, double Number, bool HasNumber,
                       const QString& Text, bool HasText)
{
    // Any kind other than 0 lands in the alternate branch, so CheckSaveKind must have run before.
    if (SaveKind == 0) {
        if (HasText)
            Element->Set_Value(Text);
        if (HasNumber)
            Element->Set_ValueDouble(Number);
    } else {
        if (HasText)
            Element->Set_PEBCValue(Text);
        if (HasNumber)
            Element->Set_PEBCValueDouble(Number);
    }
}

void CheckSaveKind(int SaveKind)
{
    if (SaveKind != 0 && SaveKind != 1)
        throw EOrvException(QStringLiteral("Erreur : Type de sauvegarde inconnu"));
}

}  // namespace

void SaveToNodes(int SaveKind, TOrvLinkType LinkType, TXMLNode* Node, TXMLNode* Companion, bool IsLoading,
                 double Number, bool HasNumber, const QString& Text, bool HasText)
{
    if (!Node)
        return;
    const TOrvNuvControlParameters& parameters = NuvControlParameters();
    TXMLElementVokelle* element = AsValueElement(Node);

    // What the twin receives, decided and checked before anything is written.
    enum class Twin
    {
        None,
        Element,
        Text,
    };
    Twin twin = Twin::None;
    if (element)
        CheckSaveKind(SaveKind);
    else
        CheckTextNode(Node, HasNumber, HasText);
    if (LinkType != TOrvLinkType::ltNone && Companion) {
        const TOrvBuildingKind building = parameters.BuildingKind();
        if (building != TOrvBuildingKind::bkReference && building != TOrvBuildingKind::bkProposed)
            throw EOrvException(QStringLiteral("Type de batiment inconnu ?!?"));
        if (element) {
            TXMLElementVokelle* companion = AsValueElement(Companion);
            // With the reference building shown, a value element companion that is PropChanged is
            // skipped on a pseudo-total link but overwritten on a total one. A companion that is
            // not a value element is written as text on either link.
            if (building == TOrvBuildingKind::bkReference &&
                (LinkType == TOrvLinkType::ltTotal || !companion || !companion->Get_PropChanged()))
                twin = companion ? Twin::Element : Twin::Text;
        } else if (LinkType == TOrvLinkType::ltPseudoTotal) {
            // A plain node has no PropChanged to consult, so a pseudo-total link cannot be decided
            // for it.
            throw EOrvException(QStringLiteral(
                "Erreur : impossible d'avoir des liens qui ne sont pas \"Total\" pour un node qui n'est pas "
                "un ElementVokelle"));
        } else {
            // This branch does not depend on which building is shown: a plain node's value goes to
            // its companion from either.
            twin = Twin::Text;
        }
        if (twin == Twin::Text)
            CheckTextNode(Companion, HasNumber, HasText);
    }
    // The companion is tested only when it will be written, so a read-only one that is left alone
    // does not block the save.
    Node->CheckWritable();
    if (twin != Twin::None)
        Companion->CheckWritable();

    if (element) {
        WriteValueElement(element, SaveKind, Number, HasNumber, Text, HasText);
        // Only the main element is marked. The companion's own mark stays as it was, so a
        // companion not yet changed keeps following later pseudo-total writes.
        if (!IsLoading && (parameters.ProjectKind() == TOrvProjectKind::pkNewConstruction ||
                           parameters.BuildingKind() == TOrvBuildingKind::bkProposed))
            element->Set_PropChanged(true);
    } else {
        WriteTextNode(Node, Number, HasNumber, Text, HasText);
    }
    // The cast cannot give null here: Twin::Element is chosen only after the same cast succeeded.
    if (twin == Twin::Element)
        WriteValueElement(AsValueElement(Companion), SaveKind, Number, HasNumber, Text, HasText);
    else if (twin == Twin::Text)
        WriteTextNode(Companion, Number, HasNumber, Text, HasText);
}

bool SaveCtrlValue(TOrvLinkType LinkType, TXMLNode* Node, TXMLNode* Companion, bool IsLoading, double Number,
                   bool HasNumber, const QString& Text, bool HasText)
{
    SaveToNodes(0, LinkType, Node, Companion, IsLoading, Number, HasNumber, Text, HasText);
    return true;
}

bool SaveCtrlAltValue(TOrvLinkType LinkType, TXMLNode* Node, TXMLNode* Companion, bool IsLoading,
                      double Number, bool HasNumber, const QString& Text, bool HasText)
{
    SaveToNodes(1, LinkType, Node, Companion, IsLoading, Number, HasNumber, Text, HasText);
    return true;
}

bool IsEmptyControlNode(const TXMLNode* Node)
{
    // No node at all does not count as an empty one.
    if (!Node)
        return false;
    if (IsEmptyElement(Node))
        return true;
    // The child test is limited to value elements because a plain node never has children when it
    // holds a value: one with the text "5" would otherwise pass for empty.
    return dynamic_cast<const TXMLElementVokelle*>(Node) && Node->IsEmptyElement();
}
