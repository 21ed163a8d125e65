#pragma once

#include "document/building/building_sections.h"
#include "document/building/vocation.h"
#include "document/core/xml_node_collection.h"
#include "framework/base/sim_types.h"
#include "framework/localization/static_declaration.h"

#include <QString>

#include <bitset>
#include <vector>

// One message of a building's simulation. The type, building and engine
// codes read outside their ranges as the defaults below; the setters write
// what they are given.
class TXMLWarning : public TXMLNode
{
public:
#define TXMLWARNING_CHILDREN(X)                                                                              \
    X(Integer, ID, void)                                                                                     \
    X(Text, Message, void)                                                                                   \
    X(Text, Solution, void)                                                                                  \
    X(Boolean, Hide, void)
    ORV_XML_CHILDREN(TXMLWarning, TXMLWARNING_CHILDREN)

    // 0 general, 1 warning, 2 error; any other stored value reads 0.
    int Get_MessageType();
    // 1 "Orv" to 6 "OrvNcRef"; any other stored value reads 1.
    int Get_SimBuilding();
    // 1 "DOE-2.1", 2 "DOE-2.2", 3 "Eplus"; any other stored value reads 1.
    int Get_SimCalcType();
    void Set_MessageType(int value);
    void Set_SimBuilding(int value);
    void Set_SimCalcType(int value);
};

// Engine codes 0..7 and building codes 0..15 chosen for an export.
using TSimCalcTypeSet = std::bitset<8>;
using TSimBuildingSet = std::bitset<16>;

// The "Warning" children of a building's "Warnings", in order.
class TXMLWarningList : public TXMLItems<TXMLWarning, TXMLOutOfRange::None>
{
public:
    using TXMLItems::TXMLItems;

    // Visible warnings of that type.
    int CountByType(int MessageType) const;
    // A warning with that number, text, type and engine; the building is
    // compared only for the codes 5 and 6.
    bool Exists(int ID, const QString& Message, int MessageType, int SimBuilding, int SimCalcType) const;
    int CountVisible() const;
    TXMLWarning* AddWarning(int ID, const QString& Message, const QString& Solution, int MessageType,
                            int SimBuilding, int SimCalcType, bool Hide);
    // Writes the warnings of those engines and buildings as tab-separated
    // lines under a header, in Windows-1252 with CR LF line ends, replacing
    // the file in one step. A tab or line break inside a text becomes a
    // blank so that every warning stays one line of seven fields. Raises
    // EFCreateError (the old file kept) when the file cannot be written.
    bool ExportWarnings(const QString& FileName, TSimCalcTypeSet SimCalcTypes, TSimBuildingSet SimBuildings,
                        bool IncludeHidden) const;
    // The lines of ExportWarnings after its header, each with its CR LF.
    QString ExportLines(TSimCalcTypeSet SimCalcTypes, TSimBuildingSet SimBuildings, bool IncludeHidden) const;
};

// The export of several lists into one file: one header, then each list's
// lines in turn. Raises as ExportWarnings.
void ExportWarningLists(const QString& FileName, const std::vector<const TXMLWarningList*>& Lists,
                        TSimCalcTypeSet SimCalcTypes, TSimBuildingSet SimBuildings, bool IncludeHidden);

// A building's "Warnings".
class TXMLWarningContainer : public IXMLWarningContainer
{
public:
    TXMLNodeFactory FactoryFor(QStringView tag) const override;
    TXMLWarningList* Get_Warnings() { return &FWarnings; }

private:
    TXMLWarningList FWarnings{this, u"Warning"};
};

// The visible warnings of type 2 of both buildings of the document.
int CountWarningsOfType2(TXMLVocationContainer* Root);

// A simulation message t (building type 0..17), c (code), k (kind) added
// once to the building it concerns. Raises "Building Inconnu" and
// "simCalctype Inconnu" as PlaceSimulationWarning does.
void AddSimulationWarning(TXMLVocationContainer* Root, TOrvProjectKind Kind, TOrvCalculationType Calculation,
                          int t, int c, int k, const QString& m, const QString& s, bool h);

// The building sections become the classes above; ResetProgrammeClasses
// puts the plain sections back.
void InstallProgrammeClasses();
void ResetProgrammeClasses();
