#include "rfg_test_support.h"

#include "framework/base/orv_exception.h"
#include "models/modules/refrigeration/rfg_cond_evap.h"
#include "models/modules/refrigeration/rfg_diagram.h"
#include "models/modules/refrigeration/rfg_zone.h"
#include "recording_painter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{

using enum TOrvrfgComponentType;
using enum TOrvrfgDrawOption;
namespace Colors = RfgDiagramColors;

// A project with the default chain (item, zone, evaporator, compressor,
// condenser), a recording painter, 32-pixel component icons and 16-pixel
// measure icons.
class RfgDiagram : public TRfgTest
{
protected:
    RfgDiagram() : Project(NewProject(false))
    {
        Project.ConfigureNew(TOrvPmeConfigNewType::pcntInitial);
        Project.SetDrawCanvas(&Painter);
        Project.SetDrawImgList(0, &Icons);
        Project.SetDrawImgList(1, &MeasureIcons);
    }

    TOrvrfgObject* First(TOrvrfgComponentType TypeOf) const
    {
        return Project.Components().GetListByType(TypeOf)->GetItem(0);
    }
    void Show(TOrvrfgDrawOptions Options)
    {
        Project.SetDrawOptions(Options);
        Painter.Reset();
        Project.Draw();
    }
    TOrvrfgObject* Hit(int X, int Y) const { return Project.Components().FindObjectFromMouse(X, Y); }
    // A measure of the compressor that may be chosen, checked.
    TOrvrfgMesure* ActiveMeasure(int Index = 0)
    {
        TOrvrfgMesure* measure = First(rctCompresseur)->GetMesure(TOrvrfgTypeMesure::rmAutreKomp, Index);
        measure->SetChecked(true);
        EXPECT_TRUE(measure->IsActive());
        return measure;
    }

    TOrvrfgProject& Project;
    TRecordingPainter Painter;
    TFakeImageList Icons{32};
    TFakeImageList MeasureIcons{16};
};

}  // namespace

TEST_F(RfgDiagram, DefaultPositionsFollowTheRowsOfTheTypes)
{
    Project.Draw();
    // Two grid steps between objects and between rows.
    EXPECT_EQ(First(rctProjet)->DrawPos(), QPoint(16, 16));
    EXPECT_EQ(First(rctZone)->DrawPos(), QPoint(16, 80));
    EXPECT_EQ(First(rctCondenseur)->DrawPos(), QPoint(16, 272));
    EXPECT_EQ(Project.NewObject(rctZone)->GetDrawPos(), QPoint(0, 0));  // not placed before a drawing
    Project.Draw();
    EXPECT_EQ(Project.Zones().GetItem(1)->DrawPos(), QPoint(80, 80));

    Project.SetDrawOrig(100, 50);
    EXPECT_EQ(First(rctZone)->GetDrawPos(), QPoint(116, 130));
    // Narrower icons stand in the middle of their 32-pixel cell.
    TFakeImageList narrow(24);
    Project.SetDrawImgList(0, &narrow);
    EXPECT_EQ(First(rctZone)->GetDrawPos(), QPoint(120, 134));
}

TEST_F(RfgDiagram, OffsetsAreQuartersOfTheStep)
{
    struct Case
    {
        int Step;
        double Quarters;
        int Shift;
    };
    for (const Case& c : {Case{32, 2, 16}, Case{64, 2, 32}, Case{32, -1, -8}, Case{32, 0.3, 2},
                          Case{32, -0.3, -2}, Case{16, 3, 12}}) {
        Project.SetDrawDXY(c.Step);
        TOrvrfgObject* zone = First(rctZone);
        zone->ResetDrawOfs();
        Project.Draw();
        const QPoint at = zone->GetDrawPos();
        EXPECT_EQ(at, QPoint(16, c.Step * 2 + 16));
        zone->SetDrawOfs(0, c.Quarters);
        zone->SetDrawOfs(1, -c.Quarters);
        EXPECT_EQ(zone->GetDrawPos(), at + QPoint(c.Shift, -c.Shift)) << c.Step << " " << c.Quarters;
    }
}

TEST_F(RfgDiagram, OffsetsAbove999AreStoredAs0)
{
    TOrvrfgObject* zone = First(rctZone);
    zone->SetDrawOfs(0, 1000);
    zone->SetDrawOfs(1, -5);
    EXPECT_EQ(zone->DrawXofs(), 0);
    EXPECT_EQ(zone->DrawYofs(), -5);
    zone->SetDrawOfs(0, 999);
    EXPECT_EQ(zone->DrawXofs(), 999);

    Project.SetDrawDXY(64);
    Project.SetDrawOptions({doInfo});
    Project.ResetDrawValues();
    EXPECT_EQ(zone->DrawXofs(), 0);
    EXPECT_EQ(zone->DrawYofs(), 0);
    EXPECT_EQ(Project.DrawDXY(), 32);
    EXPECT_EQ(Project.DrawOptions(), TOrvrfgDrawOptions{doNames});
}

TEST_F(RfgDiagram, ImageListsOtherThan0And1AreRefused)
{
    EXPECT_EQ(Project.GetDrawImgList(1), &MeasureIcons);
    EXPECT_THROW(Project.GetDrawImgList(2), ENoCaseForValue);
    EXPECT_THROW(Project.SetDrawImgList(-1, &Icons), ENoCaseForValue);
    EXPECT_EQ(Project.GetDrawImgList(0), &Icons);
}

TEST_F(RfgDiagram, NothingIsPaintedWithoutCanvasOrComponentIcons)
{
    Project.SetDrawImgList(0, nullptr);
    Project.Draw();
    EXPECT_TRUE(Painter.Calls.isEmpty());
    EXPECT_EQ(Hit(20, 90), nullptr);
    Project.SetDrawImgList(0, &Icons);
    Project.SetDrawCanvas(nullptr);
    Project.Draw();
    EXPECT_TRUE(Painter.Calls.isEmpty());
}

TEST_F(RfgDiagram, TheFontGrowsWithTheStep)
{
    for (const auto& [step, height] : {std::pair{32, 10}, {64, 12}, {16, 9}}) {
        Project.SetDrawDXY(step);
        Show({doNames});
        ASSERT_FALSE(Painter.Texts.empty());
        EXPECT_EQ(Painter.Texts.front().Height, height) << step;
        EXPECT_EQ(Painter.Texts.front().Font, "Arial Narrow");
        EXPECT_EQ(Painter.Texts.front().Color, Colors::Text);
    }
}

TEST_F(RfgDiagram, LinksThenNamesThenIconsOfEachList)
{
    First(rctEvaporateur)->SetEditing(true);
    Show({doNames});
    ASSERT_FALSE(Painter.Calls.isEmpty());
    EXPECT_EQ(Painter.Calls.front(), "clear");
    EXPECT_EQ(Painter.ClearColors.front(), Colors::Background);
    // The zones: their two primary links, their name, their icon.
    EXPECT_EQ(Painter.Calls.mid(1, 6), (QStringList{"text", "image", "line", "polyline", "text", "image"}));

    ASSERT_EQ(Painter.Images.size(), 5u);
    for (const auto& image : Painter.Images)
        EXPECT_EQ(image.List, &Icons);
    const auto& zone = Painter.Images[1];
    EXPECT_EQ(zone.At, QPoint(16, 80));
    EXPECT_EQ(zone.Index, First(rctZone)->DrawIdxImg());
    EXPECT_EQ(zone.Background, Colors::Background);
    EXPECT_EQ(Painter.Images[2].Background, Colors::EditingBackground);
    // The name under the icon.
    const auto* name = Painter.FindText(First(rctZone)->Name());
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->At, QPoint(16, 80 + 32 + 3));
}

// A paint that follows no change (an expose, a pan, a move) shows the icons
// found after the last change: it validates nothing again.
TEST_F(RfgDiagram, IconsShowWhatWasFoundAfterTheLastChange)
{
    auto* zone = static_cast<TOrvrfgZone*>(First(rctZone));
    const auto zoneIcon = [this] {
        Show({doNames});
        return Painter.Images.at(1).Index;
    };
    const int warehouse = zoneIcon();
    ASSERT_EQ(warehouse, zone->DrawIdxImg());
    zone->SetTypeOfZone(TOrvrfgTypeZone::rtzProcede);
    const int process = zone->DrawIdxImg();
    ASSERT_NE(process, warehouse);

    EXPECT_EQ(zoneIcon(), warehouse);
    Project.InvalidateDrawing();
    EXPECT_EQ(zoneIcon(), process);

    zone->SetTypeOfZone(TOrvrfgTypeZone::rtzEntrepot);
    EXPECT_EQ(zoneIcon(), process);
    Project.Execute();
    EXPECT_EQ(zoneIcon(), warehouse);

    // An object never drawn is found at its first drawing.
    TOrvrfgObject* added = Project.NewObject(rctZone);
    Show({doNames});
    const auto drawn = std::find_if(Painter.Images.begin(), Painter.Images.end(),
                                    [added](const auto& Image) { return Image.At == added->GetDrawPos(); });
    ASSERT_NE(drawn, Painter.Images.end());
    EXPECT_EQ(drawn->Index, added->DrawIdxImg());
}

TEST_F(RfgDiagram, InactiveObjectsAreNeitherDrawnNorLinked)
{
    First(rctEvaporateur)->SetChecked(false);
    Show({doNames, doLinkALL});
    EXPECT_EQ(Painter.Images.size(), 4u);
    EXPECT_EQ(Painter.FindText(First(rctEvaporateur)->Name()), nullptr);
    // No line ends at the evaporator (row 2, its name included).
    EXPECT_FALSE(Painter.Strokes.empty());
    for (const auto& stroke : Painter.Strokes)
        for (const QPoint& point : stroke.Points)
            EXPECT_FALSE(point.y() >= 144 && point.y() <= 144 + 32 + 16) << point.x() << "," << point.y();
}

TEST_F(RfgDiagram, SharedCondenserLinksAreElbowsAndEvaporatorLinksStraight)
{
    TOrvrfgObject* second = Project.NewObject(rctCompresseur);
    second->Link(First(rctCondenseur), true);
    Show({doNames});
    // Compressors in row 3 (y 208), the condenser below them (y 272); the
    // name under the compressors takes 16 pixels.
    const auto fromFirst = Painter.StrokesFrom(QPoint(32, 256));
    ASSERT_EQ(fromFirst.size(), 1u);
    EXPECT_TRUE(fromFirst[0].Poly);
    EXPECT_EQ(fromFirst[0].Points, (QList<QPoint>{{32, 256}, {32, 264}, {32, 264}, {32, 272}}));
    const auto fromSecond = Painter.StrokesFrom(QPoint(96, 256));
    ASSERT_EQ(fromSecond.size(), 1u);
    EXPECT_EQ(fromSecond[0].Points, (QList<QPoint>{{96, 256}, {96, 264}, {32, 264}, {32, 272}}));
    EXPECT_EQ(fromSecond[0].Color, Colors::PrimaryLink);
    EXPECT_FALSE(fromSecond[0].Dashed);

    // The compressor's evaporator lies above it: one straight line from its
    // top to under the evaporator's name.
    const auto up = Painter.StrokesFrom(QPoint(32, 208));
    ASSERT_EQ(up.size(), 1u);
    EXPECT_FALSE(up[0].Poly);
    EXPECT_EQ(up[0].Points.last(), QPoint(32, 144 + 32 + 16));
}

TEST_F(RfgDiagram, AnchorsFollowWhereThePartnerStands)
{
    TOrvrfgObject* zone = First(rctZone);
    TOrvrfgObject* evaporator = First(rctEvaporateur);
    Project.Draw();
    struct Case
    {
        const char* Where;
        double X, Y;  // evaporator offsets, quarters
        QPoint Q, P;
        int DX, DY;
    };
    // The zone stands at (16, 80), the evaporator at (16, 144) plus its offsets.
    for (const Case& c : {
             Case{"below", 0, 0, {32, 112}, {32, 144}, 0, 16},
             Case{"above", 0, -16, {32, 80}, {32, 48}, 0, -16},
             Case{"right", 8, -8, {48, 96}, {80, 96}, 16, 0},
             Case{"left", -8, -8, {16, 96}, {-16, 96}, -16, 0},
         }) {
        evaporator->SetDrawOfs(0, c.X);
        evaporator->SetDrawOfs(1, c.Y);
        const TOrvrfgLinkAnchors a = TOrvrfgObjects::GetLinkAnchors(*zone, *evaporator, 0, 0);
        EXPECT_EQ(a.Q, c.Q) << c.Where;
        EXPECT_EQ(a.P, c.P) << c.Where;
        EXPECT_EQ(a.DX, c.DX) << c.Where;
        EXPECT_EQ(a.DY, c.DY) << c.Where;
    }
    // The offset moves both ends across the line, the gap keeps the name free.
    evaporator->ResetDrawOfs();
    const TOrvrfgLinkAnchors a = TOrvrfgObjects::GetLinkAnchors(*zone, *evaporator, 4, 16);
    EXPECT_EQ(a.Q, QPoint(36, 128));
    EXPECT_EQ(a.P, QPoint(36, 144));
}

TEST_F(RfgDiagram, OtherListsAreDashedMagentaBesideThePrimaryLines)
{
    Show({doLinkALL});
    // Evaporator (row 2) to compressor (row 3), 4 pixels right of the
    // compressor's own line to the evaporator.
    const auto other = Painter.StrokesFrom(QPoint(36, 176));
    ASSERT_EQ(other.size(), 1u);
    EXPECT_EQ(other[0].Points.last(), QPoint(36, 208));
    EXPECT_EQ(other[0].Color, Colors::OtherLink);
    EXPECT_TRUE(other[0].Dashed);
    const auto primary = Painter.StrokesFrom(QPoint(32, 208));
    ASSERT_EQ(primary.size(), 1u);
    EXPECT_EQ(primary[0].Points.last(), QPoint(32, 176));
    EXPECT_EQ(primary[0].Color, Colors::PrimaryLink);

    Show({});
    EXPECT_TRUE(Painter.StrokesFrom(QPoint(36, 176)).empty());
}

TEST_F(RfgDiagram, SecondaryLinksAreMaroonAndShiftedByTheirType)
{
    Show({doLinkSec});
    // Zone to compressor through the evaporator: shifted by -2 x 3 - 2.
    const auto zone = Painter.StrokesFrom(QPoint(32 - 8, 112));
    ASSERT_EQ(zone.size(), 1u);
    EXPECT_EQ(zone[0].Points.last(), QPoint(24, 208));
    EXPECT_EQ(zone[0].Color, Colors::SecondaryLink);
    // Compressor to zone: shifted by -2 x 1 - 2.
    const auto compressor = Painter.StrokesFrom(QPoint(32 - 4, 208));
    ASSERT_EQ(compressor.size(), 1u);
    EXPECT_EQ(compressor[0].Points.last(), QPoint(28, 112));
    EXPECT_EQ(compressor[0].Color, Colors::SecondaryLink);
    int maroon = 0;
    for (const auto& stroke : Painter.Strokes)
        maroon += stroke.Color == Colors::SecondaryLink ? 1 : 0;
    EXPECT_EQ(maroon, 2);  // each drawn once
}

TEST_F(RfgDiagram, InformationTextsStandBesideTheIcons)
{
    auto* condenser = static_cast<TOrvrfgCondenseur*>(First(rctCondenseur));
    condenser->SetCapacity(12000);
    condenser->SetNumberOf(2);
    Show({doInfo});
    // Line i at (x + w + 2, y - h/2 + i (h + 2)), h = 10.
    const auto* fan = Painter.FindText("0,0 kW");
    const auto* capacity = Painter.FindText("24000 Btu/h");
    ASSERT_NE(capacity, nullptr);
    ASSERT_NE(fan, nullptr);
    EXPECT_EQ(capacity->At, QPoint(16 + 32 + 2, 272 - 5 + 12));
    EXPECT_EQ(Painter.FindText(condenser->Name()), nullptr);  // names are off
}

TEST_F(RfgDiagram, HitTestFindsTheActiveObjectDrawnLast)
{
    TOrvrfgObject* zone = First(rctZone);
    Project.Draw();
    struct Case
    {
        int X, Y;
        TOrvrfgObject* Expected;
    };
    for (const Case& c : {Case{20, 90, zone}, Case{16, 80, zone}, Case{48, 112, zone}, Case{49, 100, nullptr},
                          Case{0, 0, nullptr}, Case{20, 150, First(rctEvaporateur)}})
        EXPECT_EQ(Hit(c.X, c.Y), c.Expected) << c.X << "," << c.Y;

    // A second zone moved onto the first one lies on top of it.
    TOrvrfgObject* other = Project.NewObject(rctZone);
    Project.Draw();
    other->SetDrawOfs(0, -8);
    EXPECT_EQ(Hit(20, 90), other);
    other->SetChecked(false);
    EXPECT_EQ(Hit(20, 90), zone);
}

TEST_F(RfgDiagram, MeasuresAreHitOnlyWhileShown)
{
    TOrvrfgObject* compressor = First(rctCompresseur);
    TOrvrfgMesure* measure = ActiveMeasure();
    Project.Draw();
    // The measure moved 20 grid steps right of the compressor (16, 208):
    // nothing else stands there.
    const QPoint start = measure->GetDrawPos();
    measure->SetDrawOfs(0, (656 - start.x()) / 8.0);
    measure->SetDrawOfs(1, (208 - start.y()) / 8.0);
    ASSERT_EQ(measure->GetDrawPos(), QPoint(656, 208));
    EXPECT_EQ(Hit(660, 220), nullptr);
    Project.SetDrawOptions({doNames, doMesu});
    EXPECT_EQ(Hit(660, 220), measure);
    measure->SetChecked(false);
    EXPECT_EQ(Hit(660, 220), nullptr);

    // Moved onto the compressor: the components are searched first.
    measure->SetChecked(true);
    measure->SetDrawOfs(0, (16 - start.x()) / 8.0);
    ASSERT_EQ(measure->GetDrawPos(), QPoint(16, 208));
    EXPECT_EQ(Hit(20, 220), compressor);
}

TEST_F(RfgDiagram, MeasuresStandAroundTheirOwner)
{
    TOrvrfgObject* compressor = First(rctCompresseur);
    ASSERT_GE(compressor->Mesures().Count(), 10);
    struct Case
    {
        int Step;
        int Rank;
        QPoint Offset;
    };
    for (const Case& c :
         {Case{32, 0, {-20, 20}}, Case{32, 3, {28, 20}}, Case{32, 5, {-4, -20}}, Case{32, 8, {-20, 0}},
          Case{32, 9, {28, 0}}, Case{64, 0, {-40, 40}}, Case{64, 4, {-40, -40}}}) {
        Project.SetDrawDXY(c.Step);
        Project.Draw();
        TOrvrfgMesure* measure = compressor->Mesures().GetItem(c.Rank);
        EXPECT_EQ(measure->DrawPos(), c.Offset) << c.Step << " " << c.Rank;
        // Owner, half a measure icon, the offset.
        EXPECT_EQ(measure->GetDrawPos(), compressor->GetDrawPos() + QPoint(8, 8) + c.Offset);
    }
    if (compressor->Mesures().Count() > 10) {
        TOrvrfgMesure* eleventh = compressor->Mesures().GetItem(10);
        eleventh->SetDrawPos(QPoint(3, 4));
        eleventh->ResetDrawPos();
        EXPECT_EQ(eleventh->DrawPos(), QPoint(3, 4));
    }
    TOrvrfgMesure* first = compressor->Mesures().GetItem(0);
    first->SetDrawOfs(0, 4);
    EXPECT_EQ(first->GetDrawPos(), compressor->GetDrawPos() + QPoint(8 + 64, 8) + first->DrawPos());
}

TEST_F(RfgDiagram, MeasuresShowTheirWordsAndNumber)
{
    TOrvrfgMesure* measure = ActiveMeasure(1);
    Show({doNames});
    EXPECT_EQ(Painter.FindText("Autre"), nullptr);  // measures are off

    Show({doNames, doMesu});
    // "Autre mesure compresseur.2": one word a line, 13 pixels apart.
    const QPoint at = measure->GetDrawPos();
    const int top = at.y() + 16 + 3;
    for (const auto& [word, line] : {std::pair{"Autre", 0}, {"mesure", 1}, {"compresseur.2", 2}}) {
        const auto* text = Painter.FindText(word);
        ASSERT_NE(text, nullptr) << word;
        EXPECT_EQ(text->At, QPoint(at.x(), top + line * 13)) << word;
    }
    int drawn = 0;
    for (const auto& image : Painter.Images)
        drawn += image.List == &MeasureIcons && image.At == at ? 1 : 0;
    EXPECT_EQ(drawn, 1);
    EXPECT_EQ(Painter.FindText(QString::number(measure->IDmes())), nullptr);

    // The number comes with the information texts; so do the links to it.
    Show({doMesu, doInfo});
    EXPECT_NE(Painter.FindText(QString::number(measure->IDmes())), nullptr);
    EXPECT_EQ(Painter.FindText("Autre"), nullptr);
}

TEST_F(RfgDiagram, ZoneTextsFollowThePeriod)
{
    auto* item = static_cast<TOrvrfgProjectItem*>(First(rctProjet));
    item->RequisOperation().SetHrsSemPer(0, 40);
    item->RequisOperation().SetHrsSemPer(1, 20);
    auto* zone = static_cast<TOrvrfgZone*>(First(rctZone));
    zone->SetTemperature(-4);
    zone->SetPeriodeOperation(0, true);
    zone->RequisRefrig().Conditionnement = 10;
    zone->RequisRefrig().SetConductionParois(2.5);
    ASSERT_DOUBLE_EQ(zone->RequisRefrig().ChargeTotaleNette(), 12.5);
    struct Case
    {
        int Period;
        QStringList Lines;
    };
    for (const Case& c : {Case{-1, {"-4°F", "12,5 TR", "40 h"}}, Case{0, {"-4°F", "12,5 TR", "40 h"}},
                          Case{1, {"-4°F", "2,5 TR"}}})
        EXPECT_EQ(zone->GetDrawInfoText(c.Period).Lines(), c.Lines) << c.Period;
    zone->SetTypeOfZone(TOrvrfgTypeZone::rtzProcede);
    EXPECT_EQ(zone->GetDrawInfoText(1).Lines(), QStringList{"-4°F"});
    Main.SetUnitesSI(true);
    EXPECT_EQ(zone->GetDrawInfoText(1).Lines(), QStringList{"-20°C"});
}

TEST_F(RfgDiagram, EquipmentTexts)
{
    auto* item = static_cast<TOrvrfgProjectItem*>(First(rctProjet));
    item->SetTypeOfProj(TOrvProjectType::ptNewConstruction);
    EXPECT_EQ(item->GetDrawInfoText(-1).Lines(),
              (QStringList{"Agrandissement/Nouvelle usine", "Non défini", "Non défini"}));

    auto* compressor = static_cast<TOrvrfgCompresseur*>(First(rctCompresseur));
    compressor->SetTempSatSuccion(20);
    compressor->SetDeltaTssT(5);
    EXPECT_EQ(compressor->GetDrawInfoText(-1)[0], "15°F");

    auto* evaporator = static_cast<TOrvrfgEvaporateur*>(First(rctEvaporateur));
    EXPECT_EQ(evaporator->GetDrawInfoText(-1).Lines(), (QStringList{"", "0,0 kW"}));
}

TEST_F(RfgDiagram, LinkTextsSayTheTonsGivenInThePeriod)
{
    // Period 0 has 40 hours, period 1 none; the warehouse works in period 0
    // and takes 2 TR through its walls; its compressor (100 TR) gives it
    // 40 TR all through period 0.
    auto* item = static_cast<TOrvrfgProjectItem*>(First(rctProjet));
    item->RequisOperation().SetHrsSemPer(0, 40);
    auto* zone = static_cast<TOrvrfgZone*>(First(rctZone));
    zone->SetPeriodeOperation(0, true);
    zone->RequisRefrig().Conditionnement = 8;
    zone->RequisRefrig().SetConductionParois(2);
    auto* compressor = static_cast<TOrvrfgCompresseur*>(First(rctCompresseur));
    compressor->SetCapacityTR(100);
    compressor->SetAttribPoint(*zone, 0, 0, 100, 40);
    compressor->UpdateAttributions();
    TOrvrfgObject* evaporator = First(rctEvaporateur);

    // Outside its hours the warehouse gets its wall load times the share the
    // compressor gives of its net load in its hours: 2 x 40 / 10 = 8 TR. Over
    // the year: (40 TR x 40 h + 8 TR x 128 h) / 168 h.
    struct Case
    {
        int Period;
        QString Zone;
        QString Compressor;
        QStringList Info;
    };
    for (const Case& c : {Case{0, "40,0 TR", "40,0 TR", {"0°F", "40,0 TR", "40,0% "}},
                          Case{1, "8,0 TR", "8,0 TR", {"0°F", "8,0 TR", "8,0% "}},
                          Case{-1, "15,6 TR", "15,6 TR", {"0°F", "15,6 TR", "15,6% "}}}) {
        EXPECT_EQ(zone->GetLinkText(evaporator, c.Period), c.Zone) << c.Period;
        EXPECT_EQ(compressor->GetLinkText(evaporator, c.Period), c.Compressor) << c.Period;
        EXPECT_EQ(compressor->GetDrawInfoText(c.Period).Lines(), c.Info) << c.Period;
    }
    // Only toward evaporators; a process shows nothing outside its hours.
    EXPECT_EQ(zone->GetLinkText(item, 0), "");
    EXPECT_EQ(compressor->GetLinkText(First(rctCondenseur), 0), "");
    zone->SetTypeOfZone(TOrvrfgTypeZone::rtzProcede);
    EXPECT_EQ(zone->GetLinkText(evaporator, 1), "");

    // Drawn half-way along the solid links, 2 pixels a character to the
    // left and half a font height up.
    Project.SetDrawNoPeriod(0);
    Show({doInfo, doLinkALL});
    std::vector<QPoint> places;
    for (const auto& text : Painter.Texts)
        if (text.Text == "40,0 TR" && text.At.x() == 32 - 14)
            places.push_back(text.At);
    // Zone (16, 80) down to the evaporator (16, 144), compressor (16, 208)
    // up to it.
    EXPECT_EQ(places, (std::vector<QPoint>{{18, 112 + 16 - 5}, {18, 208 - 16 - 5}}));
}

TEST_F(RfgDiagram, ExtremeStoredValuesKeepCoordinatesBounded)
{
    // A stored text may hold any origin, step and offsets: the positions
    // stay within 2^28 pixels of 0 and the font within 1 to 1000 pixels.
    constexpr int limit = 1 << 28;
    TOrvrfgObject* zone = First(rctZone);
    ActiveMeasure();
    for (int step : {std::numeric_limits<int>::max(), std::numeric_limits<int>::min(), 0}) {
        Project.SetDrawDXY(step);
        Project.SetDrawOrig(std::numeric_limits<int>::max(), std::numeric_limits<int>::min());
        zone->SetDrawOfs(0, -1e300);
        zone->SetDrawOfs(1, std::numeric_limits<double>::quiet_NaN());
        Show({doNames, doInfo, doMesu, doLinkALL, doLinkSec});
        EXPECT_GE(Project.DrawFontHeight(), 1);
        EXPECT_LE(Project.DrawFontHeight(), 1000);
        for (const auto& image : Painter.Images) {
            EXPECT_LE(std::abs(image.At.x()), limit) << step;
            EXPECT_LE(std::abs(image.At.y()), limit) << step;
        }
        EXPECT_EQ(Hit(0, 0), nullptr);
    }
}
