#pragma once

#include "framework/base/date_time.h"
#include "framework/localization/static_declaration.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class TOrvrfgObject;
class TXMLEtudeContainer;
class TXMLNode;
class IZqProject;
class ITypeProjet;
class TOrvValidationNode;
class TXMLPrevalidationItem;
class TXMLPrevalidationItems;
class TXMLRequiredDocument;
class TXMLRequiredDocuments;

// What a node of the validation tree points to.
enum class TOrvValidationObjectPointerType
{
    voptUndefined,
    voptControl,
    voptMesure,
    voptPreValidation,
    voptDocumentRequis,
    voptGroup,
    voptRfgObject,
    voptZqProject,
    voptTypeProjet,
};

// A node's level, in order of gravity.
enum class TOrvValidationStateLevel
{
    vslOk,
    vslMessage,
    vslWarningOverride,
    vslErrorOverride,
    vslWarning,
    vslError,
};

enum class TOrvValidationGroup
{
    vgUndefined,
    vgRequiredConditions,
    vgRequiredField,
    vgMeasure,
    vgPreValidation,
    vgRequiredDoc,
    vgProjects,
};

// The object one node of the validation tree holds: what it points to and
// its level, which chooses the node's picture.
class TOrvValidationObjectPointer
{
public:
    TOrvValidationObjectPointer() = default;

    TOrvValidationStateLevel StateLevel() const { return FStateLevel; }
    // Sets the level and the node's picture from the kind, the group and the
    // level; an undefined kind raises "Type inconnu !".
    void SetStateLevel(TOrvValidationStateLevel Value);
    // The index into the validation pictures (-1 until a level is set).
    int ImageIndex() const { return FImageIndex; }
    TOrvValidationNode* TreeNode() const { return FTreeNode; }
    TOrvValidationObjectPointerType Display() const { return TypeOf; }

    TOrvValidationGroup FGroupType = TOrvValidationGroup::vgUndefined;
    TOrvValidationObjectPointerType TypeOf = TOrvValidationObjectPointerType::voptUndefined;
    TOrvrfgObject* Obj = nullptr;
    // The object name of the control to bring to front; the window finds it.
    QString Ctrl;
    TXMLNode* xMeasure = nullptr;
    TXMLNode* xZone = nullptr;
    TXMLNode* xCVC = nullptr;
    TXMLNode* xBoiler = nullptr;
    TXMLNode* xChiller = nullptr;
    TXMLPrevalidationItem* xPrevalItem = nullptr;
    TOrvBuildingKind Building = TOrvBuildingKind::bkReference;
    TXMLRequiredDocument* xDocRequis = nullptr;
    IZqProject* ZqProject = nullptr;
    ITypeProjet* TypeProjet = nullptr;

private:
    friend class TOrvValidationNode;
    TOrvValidationStateLevel FStateLevel = TOrvValidationStateLevel::vslOk;
    int FImageIndex = -1;
    TOrvValidationNode* FTreeNode = nullptr;
};

// One node of the validation tree: its text, its object and its children.
class TOrvValidationNode
{
public:
    explicit TOrvValidationNode(TOrvValidationNode* Parent, const QString& Text);
    TOrvValidationNode(const TOrvValidationNode&) = delete;
    TOrvValidationNode& operator=(const TOrvValidationNode&) = delete;

    const QString& Text() const { return FText; }
    TOrvValidationNode* Parent() const { return FParent; }
    TOrvValidationObjectPointer& Data() { return FData; }
    const TOrvValidationObjectPointer& Data() const { return FData; }
    int ImageIndex() const { return FData.ImageIndex(); }
    int Count() const { return int(FChildren.size()); }
    TOrvValidationNode* Item(int Index) const { return FChildren[size_t(Index)].get(); }
    TOrvValidationNode* AddChild(const QString& Text);
    void DeleteChild(TOrvValidationNode* Child);

private:
    TOrvValidationNode* FParent = nullptr;
    QString FText;
    TOrvValidationObjectPointer FData;
    std::vector<std::unique_ptr<TOrvValidationNode>> FChildren;
};

// The tree of problems: its top nodes are the groups.
class TOrvValidationTree
{
public:
    TOrvValidationTree();
    void Clear();
    TOrvValidationNode& Root() { return *FRoot; }
    const TOrvValidationNode& Root() const { return *FRoot; }
    int Count() const { return FRoot->Count(); }
    TOrvValidationNode* Item(int Index) const { return FRoot->Item(Index); }
    // Every node, parents before their children, in the order shown.
    std::vector<TOrvValidationNode*> AllNodes() const;

private:
    std::unique_ptr<TOrvValidationNode> FRoot;
};

// What the check of a project reads besides its study.
struct TOrvValidationInputs
{
    // The study record of the reference building; none counts every
    // element as missing.
    TXMLEtudeContainer* Study = nullptr;
    // The module main project is valid.
    bool MainProjectValid = false;
    TDateTime Today = 0;
    // The special-field check (text, kind).
    std::function<bool(const QString&, int)> SpecialField;
    // The caption of a label, tab or group of the window by its object
    // name (for a field, its associated label's); empty when the window has
    // none, and the default caption is used.
    std::function<QString(const QString&)> Caption;
    // The results a reviewer reads (none: no such group): the document's
    // prevalidation items and its required documents.
    TXMLPrevalidationItems* PrevalidationItems = nullptr;
    TXMLRequiredDocuments* RequiredDocuments = nullptr;
};

struct TOrvValidationCounts
{
    int Errors = 0;
    int Warnings = 0;
};

// Builds the tree of what stops the application from being submitted and
// counts its errors and warnings. The review results follow in their own
// groups, shown but not counted: modules write their warnings as errors,
// so counting them would refuse applications that the checks above accept.
TOrvValidationCounts ValidateProject(TOrvValidationTree& Tree, const TOrvValidationInputs& Inputs);

// The level of a prevalidation result: valid, approved or not, by its
// message type (3 a warning, 2 an error, any other a message).
TOrvValidationStateLevel PrevalidationLevel(bool Valid, bool Approved, int MessageType);

// A node that shows a review result (a prevalidation item or a required
// document) rather than a check of the window.
bool IsReviewNode(const TOrvValidationNode& Node);

// Raises every ancestor of Node whose level is lower to Level.
void PropagateStateLevel(TOrvValidationNode& Node, TOrvValidationStateLevel Level);

// Status kinds: S0 submission file, S1 validation required, S2 errors,
// S3 warnings, S4 errors and warnings, S5 valid.
struct TOrvValidationStatus
{
    int Kind = 1;
    int Picture = 2;
    QString Text;
    // "Préparer le fichier de soumission" may be used (with the box ticked).
    bool CanSubmit() const { return Kind == 5; }
};

// The status shown for Errors and Warnings (both negative: no validation
// yet); AideFinanciere is the study's support.
TOrvValidationStatus ValidationStatusOf(bool SubmissionFile, int Errors, int Warnings, double AideFinanciere);
