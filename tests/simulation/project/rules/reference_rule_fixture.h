#pragma once

#include "rule_doubles.h"
#include "simulation/model/building_space.h"
#include "simulation/model/building_spaces.h"
#include "simulation/model/msg_validation_list.h"

#include <QStringList>

namespace rule_test
{

constexpr double SiFactor = 5.6782633411130639715;

// Rules applied to small buildings whose spaces a test makes: each space
// has a zone area and its four walls of 100 ft²; the rule sees the building
// as the engine building does while it prepares its input.
class ReferenceRuleTest : public RuleTest
{
protected:
    // A space with its walls, its document identifier and a main source.
    static TOrvCustomBuildingSpace* AddSpace(TOrvCustomBuilding* Building, const QString& XMLID,
                                             double WallArea = 100)
    {
        TOrvCustomBuildingSpace* space = Building->NewSpace(TOrvCalculationType::ctUndefined, false);
        space->SetXMLID(XMLID);
        space->SetZoneArea(1000);
        space->SetMainSource(TOrvMnecbHeatingSource::chsElectricity);
        for (TOrvOrientation o : Sides)
            space->OutsideWalls().Wall(o)->SetArea(WallArea);
        return space;
    }
    static TOrvOutsideWindow* Window(TOrvCustomBuildingSpace* Space, TOrvOrientation o)
    {
        return Space->OutsideWindows().Window(o);
    }
    static TOrvOutsideWall* Wall(TOrvCustomBuildingSpace* Space, TOrvOrientation o)
    {
        return Space->OutsideWalls().Wall(o);
    }
    // The rule's building under way is Building, paired with its other one.
    static void Bind(TOrvCustomRule& Rule, TOrvCustomBuilding* Building)
    {
        Rule.SetBuilding(Building);
        Rule.SetOtherBuilding(Building->OtherBuilding());
    }
    // The parameters of each message the project is asked to word, one
    // text per message: "<code>:" and the parameters joined by "|".
    void RecordMessages(TOrvProject& Project)
    {
        Project.SetOnBuildingError([this](TOrvMsgValidationList*, int ErrNo, const QString& ValChamp,
                                          const QString&, QString& StrMessage) {
            Messages << QString::number(ErrNo) + u':' + ValChamp.split(u'\n', Qt::SkipEmptyParts).join(u'|');
            StrMessage = QStringLiteral("message");
        });
    }

    static constexpr std::array<TOrvOrientation, 4> Sides{TOrvOrientation::oNorth, TOrvOrientation::oEast,
                                                          TOrvOrientation::oSouth, TOrvOrientation::oWest};
    QStringList Messages;
};

}  // namespace rule_test
