// The system diagram of a refrigeration project: positions, painting through
// the project's painter, and the hit test of the diagram frame.

#include "models/modules/refrigeration/rfg_diagram.h"

#include "framework/base/orv_exception.h"
#include "models/modules/refrigeration/rfg_measure.h"
#include "models/modules/refrigeration/rfg_object.h"
#include "models/modules/refrigeration/rfg_project.h"

#include <algorithm>
#include <cmath>

namespace
{

using enum TOrvrfgComponentType;
using enum TOrvrfgDrawOption;

// Icon width assumed when an object has no list or the list has no icons.
constexpr int kDefaultImageWidth = 32;
// Coordinates stay within this distance of 0 whatever a stored text holds
// (origin, step, offsets), so that no sum of them overflows.
constexpr double kCoordinateLimit = 1 << 28;

// A coordinate computed in real numbers, kept within the limit (0 for NaN).
int Coordinate(double Value)
{
    // std::clamp would let NaN through, and converting NaN to int is undefined, hence the test
    // before it.
    if (std::isnan(Value))
        return 0;
    // The clamp must come before the cast, since a real number outside the range of int has no
    // defined conversion.
    return static_cast<int>(std::clamp(Value, -kCoordinateLimit, kCoordinateLimit));
}

// Offsets are kept in quarters of the grid step so that they follow a zoom.
double OffsetPixels(double Quarters, int Step)
{
    // Three quarters at a step of 32 are 24 pixels, and 48 after a zoom to 64. Truncation goes
    // towards 0, so an offset to the left mirrors the same offset to the right.
    const double pixels = std::trunc(Quarters * Step / 4.0);
    return std::isnan(pixels) ? 0 : pixels;
}

QPoint Place(double X, double Y)
{
    // Callers add up their terms as doubles and only the finished sum is limited, so no int sum
    // can overflow on the way.
    return QPoint(Coordinate(X), Coordinate(Y));
}

int ListIndex(TOrvrfgComponentType TypeOf)
{
    return static_cast<int>(TypeOf);
}

bool IsTypedList(TOrvrfgComponentType TypeOf)
{
    // Guards the index into FById, which is the enum value itself. The test relies on the
    // component types lying between these two enum values.
    return TypeOf >= rctProjet && TypeOf <= rctMesure;
}

}  // namespace

// ---------------------------------------------------------------------------
// TOrvrfgDrawPass

TOrvrfgDrawPass::TOrvrfgDrawPass(TOrvrfgProject& cProject, IOrvrfgPainter& cPainter)
    : Project(cProject), Painter(cPainter), Options(cProject.DrawOptions()), Step(cProject.DrawDXY()),
      FontHeight(cProject.DrawFontHeight()), Period(cProject.DrawNoPeriod())
{
    // Room under an icon for its name; GetLinkAnchors() starts or ends lines below it so that they
    // do not cross the text.
    LabelGap = Options.Contains(doNames) ? 16 : 0;
    const TOrvrfgObjectsList& components = cProject.Components();
    for (int l = 0; l < components.Count(); ++l) {
        const TOrvrfgObjects* list = components.GetItem(l);
        // Objects of lists outside the typed range enter neither FActive nor FById.
        if (!IsTypedList(list->TypeOf()))
            continue;
        auto& index = FById[static_cast<std::size_t>(ListIndex(list->TypeOf()))];
        index.reserve(list->Count());
        for (int i = 0; i < list->Count(); ++i) {
            TOrvrfgObject* object = list->GetItem(i);
            // The state is asked once per object and kept for the whole drawing, so links, texts
            // and icons agree on which objects are shown. A change of state needs a new pass.
            const bool active = object->IsActive();
            if (active)
                FActive.insert(object);
            // The first object of an id answers for it, as a search would.
            if (!index.contains(object->XmlID()))
                index.insert(object->XmlID(), active ? object : nullptr);
        }
    }
}

TOrvrfgObject* TOrvrfgDrawPass::ActivePartner(TOrvrfgComponentType TypeOf, const QString& XmlID) const
{
    if (!IsTypedList(TypeOf))
        return nullptr;
    // Null for an unknown id, and also when the first object with that id is inactive: a later
    // active object with the same id does not replace it.
    return FById[static_cast<std::size_t>(ListIndex(TypeOf))].value(XmlID, nullptr);
}

// ---------------------------------------------------------------------------
// TOrvrfgProject

IOrvrfgImageList* TOrvrfgProject::GetDrawImgList(int Index) const
{
    // Only indexes 0 and 1 exist; another one throws instead of reading outside the array.
    if (Index != 0 && Index != 1)
        throw ENoCaseForValue(Index, QStringLiteral("TOrvrfgProject.GetDrawImgList"));
    return FDrawImgList[static_cast<std::size_t>(Index)];
}

void TOrvrfgProject::SetDrawImgList(int Index, IOrvrfgImageList* Value)
{
    if (Index != 0 && Index != 1)
        throw ENoCaseForValue(Index, QStringLiteral("TOrvrfgProject.SetDrawImgList"));
    FDrawImgList[static_cast<std::size_t>(Index)] = Value;
}

int TOrvrfgProject::DrawFontHeight() const
{
    // A step of 32 gives 10, 64 gives 12 and 16 gives 9. The subtraction runs in 64 bits so that
    // an extreme step cannot wrap before the clamp.
    return static_cast<int>(std::clamp((qint64(FDrawDXY) - 32) / 16 + 10, qint64(1), qint64(1000)));
}

void TOrvrfgProject::Draw()
{
    // The frame sets the canvas and the icons before it asks for a drawing.
    if (!FDrawCanvas || !FDrawImgList[0])
        return;
    FDrawCanvas->Clear(RfgDiagramColors::Background);
    // Every list gets its positions before anything is painted, because a link may lead to a
    // partner in a list that is drawn later.
    FComponents->ResetDrawPos();
    const TOrvrfgDrawPass pass(*this, *FDrawCanvas);
    FComponents->Draw(pass);
}

// ---------------------------------------------------------------------------
// TOrvrfgObjectsList

void TOrvrfgObjectsList::ResetDrawValues()
{
    // Unlike ResetDrawPos(), this also drops the offsets of each object, so everything returns to
    // its computed place.
    for (int l = 0; l < Count(); ++l)
        for (int i = 0; i < GetItem(l)->Count(); ++i)
            GetItem(l)->GetItem(i)->ClearDrawValues();
}

void TOrvrfgObjectsList::ResetDrawPos()
{
    for (int l = 0; l < Count(); ++l)
        GetItem(l)->ResetDrawPos();
}

void TOrvrfgObjectsList::Draw(const TOrvrfgDrawPass& Pass)
{
    for (int l = 0; l < Count(); ++l)
        GetItem(l)->Draw(Pass);
}

TOrvrfgObject* TOrvrfgObjectsList::FindObjectFromMouse(QPoint Point) const
{
    // Without a project or icons nothing can be hit, as Draw() paints nothing without the icons
    // either.
    const IOrvrfgImageList* icons = FProject ? FProject->GetDrawImgList(0) : nullptr;
    if (!icons)
        return nullptr;
    const int width = icons->Width();
    const bool measures = FProject->DrawOptions().Contains(doMesu);
    for (int l = 0; l < Count(); ++l) {
        const TOrvrfgObjects* list = GetItem(l);
        // Hidden measures answer none whether hit or not: the components
        // come first, so the search may end here.
        if (list->TypeOf() == rctMesure && !measures)
            return nullptr;
        // The object drawn last lies on top.
        for (int i = list->Count() - 1; i >= 0; --i) {
            TOrvrfgObject* object = list->GetItem(i);
            const QPoint pos = object->GetDrawPos();
            // The edges count as hits: an icon 32 wide at x = 16 answers from 16 to 48. An
            // inactive object is passed over, so an active one at the same place can still answer.
            if (Point.x() < pos.x() || Point.x() > pos.x() + width || Point.y() < pos.y() ||
                Point.y() > pos.y() + width || !object->IsActive())
                continue;
            return object;
        }
    }
    return nullptr;
}

// ---------------------------------------------------------------------------
// TOrvrfgObjects

int TOrvrfgObjects::GetImageWidth() const
{
    const TOrvrfgProject* project = GetProject();
    // The number is tested first because GetDrawImgList() throws for anything but 0 and 1; such a
    // list falls back to the default width.
    const IOrvrfgImageList* icons =
        project && (FDrawListNo == 0 || FDrawListNo == 1) ? project->GetDrawImgList(FDrawListNo) : nullptr;
    return icons ? icons->Width() : kDefaultImageWidth;
}

void TOrvrfgObjects::ResetDrawPos()
{
    for (int i = 0; i < Count(); ++i)
        GetItem(i)->ResetDrawPos();
}

void TOrvrfgObjects::Draw(const TOrvrfgDrawPass& Pass)
{
    // The test for an empty list must come first: First() is dereferenced further down.
    if (Count() == 0 || (FTypeOf == rctMesure && !Pass.Shows(doMesu)))
        return;
    // Measures need their own icons; without them the list is left out.
    if (!Pass.Project.GetDrawImgList(FDrawListNo))
        return;
    // Keeps the list order, so a later object is painted over an earlier one, which the hit test
    // relies on.
    std::vector<TOrvrfgObject*> active;
    for (int i = 0; i < Count(); ++i)
        if (Pass.IsActive(GetItem(i)))
            active.push_back(GetItem(i));
    const bool names = Pass.Shows(doNames);
    const bool info = Pass.Shows(doInfo);
    // Set before the links, because DrawLinks() writes its texts in this font too.
    if (names || info)
        Pass.Painter.SetFont(QStringLiteral("Arial Narrow"), Pass.FontHeight, RfgDiagramColors::Text);

    // Links first, then texts and icons: the icons cover the line ends.
    const TOrvrfgLinkLists& links = First()->LinkObjects();
    // The link lists of the first object stand for those of the whole list. Secondary links are
    // drawn only if at least one link type passed the filter below.
    bool linked = false;
    for (int j = 0; j < links.Count(); ++j) {
        const TOrvrfgLinks* list = links.GetItem(j);
        if ((Pass.Shows(doMesu) || list->TypeOf() != rctMesure) &&
            (Pass.Shows(doLinkALL) || list->IsPrimaryLink())) {
            DrawLinkType(j, Pass);
            linked = true;
        }
    }
    if (linked && Pass.Shows(doLinkSec))
        DrawSecLinks(Pass);
    if (names)
        for (TOrvrfgObject* object : active)
            object->DrawName(Pass);
    if (info)
        for (TOrvrfgObject* object : active)
            object->DrawInfo(Pass);
    for (TOrvrfgObject* object : active)
        object->DrawImage(Pass);
}

void TOrvrfgObjects::DrawLinkType(int Index, const TOrvrfgDrawPass& Pass)
{
    const TOrvrfgLinks* first = First()->LinkObjects().GetItem(Index);
    // The first object only supplies the partner type. Each object then looks up its own list by
    // that type, not by index, and is skipped when it has none.
    const TOrvrfgComponentType partnerType = first->TypeOf();
    const bool dashed = Pass.Shows(doLinkALL) && !first->IsPrimaryLink();
    // Lines of the other lists run beside the primary ones.
    const int offset = dashed ? 4 : 0;
    Pass.Painter.SetPen(dashed ? RfgDiagramColors::OtherLink : RfgDiagramColors::PrimaryLink, dashed);
    for (int i = 0; i < Count(); ++i) {
        const TOrvrfgObject* object = GetItem(i);
        if (!Pass.IsActive(object))
            continue;
        if (const TOrvrfgLinks* partners = object->LinkList(partnerType))
            DrawLinks(*object, *partners, partnerType, dashed, offset, Pass);
    }
}

void TOrvrfgObjects::DrawSecLinks(const TOrvrfgDrawPass& Pass)
{
    const TOrvrfgComponentType secondary = First()->SecLinkObjects().TypeOf2();
    // This type means that the list has no secondary links.
    if (secondary == rctindefini)
        return;
    Pass.Painter.SetPen(RfgDiagramColors::SecondaryLink, false);
    // Each type gets its own shift, so lines to different types do not cover each other: an enum
    // value of 3 gives -8.
    const int offset = -2 * static_cast<int>(secondary) - 2;
    for (int i = 0; i < Count(); ++i) {
        const TOrvrfgObject* object = GetItem(i);
        if (Pass.IsActive(object))
            DrawLinks(*object, object->SecLinkObjects(), secondary, false, offset, Pass);
    }
}

void TOrvrfgObjects::DrawLinks(const TOrvrfgObject& A, const TOrvrfgObjects& Links,
                               TOrvrfgComponentType PartnerType, bool Dashed, int Offset,
                               const TOrvrfgDrawPass& Pass)
{
    const bool texts = !Dashed && Pass.Shows(doInfo);
    for (int i = 0; i < Links.Count(); ++i) {
        // The linked entry only supplies the id; the position comes from the active object found
        // in the pass. A partner that is not active gets neither line nor text.
        const TOrvrfgObject* partner = Pass.ActivePartner(PartnerType, Links.GetItem(i)->XmlID());
        if (!partner)
            continue;
        const TOrvrfgLinkAnchors a = GetLinkAnchors(A, *partner, Offset, Pass.LabelGap);
        // With an offset of 0, a link from (32, 48) to (96, 80) has a DY of 16 and turns at (32,
        // 64) and (96, 64). Links of other kinds are straight lines.
        if (Links.TypeOfLink() == TOrvrfgLinkType::rltCommun)
            // A right-angle elbow through the middle.
            Pass.Painter.Polyline({a.Q, QPoint(a.Q.x() + a.DX, a.Q.y() + a.DY + Offset),
                                   QPoint(a.P.x() - a.DX, a.P.y() - a.DY + Offset), a.P});
        else
            Pass.Painter.Line(a.Q, a.P);
        if (!texts)
            continue;
        const QString text = A.GetLinkText(partner, Pass.Period);
        // The text sits near the middle of the line, moved left by 2 pixels per character and up
        // by half the font height: ten characters start 20 pixels before the middle.
        if (!text.isEmpty())
            Pass.Painter.Text(QPoint(a.Q.x() + (a.P.x() - a.Q.x()) / 2 - 2 * static_cast<int>(text.size()),
                                     a.Q.y() + (a.P.y() - a.Q.y()) / 2 - Pass.FontHeight / 2),
                              text);
    }
}

TOrvrfgLinkAnchors TOrvrfgObjects::GetLinkAnchors(const TOrvrfgObject& A, const TOrvrfgObject& B, int Offset,
                                                  int Gap)
{
    const QPoint a = A.GetDrawPos();
    const QPoint b = B.GetDrawPos();
    const int wA = A.Objects() ? A.Objects()->GetImageWidth() : kDefaultImageWidth;
    const int wB = B.Objects() ? B.Objects()->GetImageWidth() : kDefaultImageWidth;
    TOrvrfgLinkAnchors r;
    // Vertical distance is tested first, so objects in different rows are joined top to bottom
    // even when they are also far apart sideways. With icons of 32 and a gap of 16, B at y = 16
    // and A at y = 80 give 64 < 80: the line runs from 80 up to 64 and DY is -8.
    if (b.y() + wB + Gap < a.y()) {
        // B entirely above A: from A's top to under B's name.
        r.Q = QPoint(a.x() + wA / 2 + Offset, a.y());
        r.P = QPoint(b.x() + wB / 2 + Offset, b.y() + wB + Gap);
        r.DY = (r.P.y() - r.Q.y()) / 2;
    } else if (a.y() + wA + Gap < b.y()) {
        // B entirely below A.
        r.Q = QPoint(a.x() + wA / 2 + Offset, a.y() + wA + Gap);
        r.P = QPoint(b.x() + wB / 2 + Offset, b.y());
        r.DY = (r.P.y() - r.Q.y()) / 2;
    } else if (a.x() + wA < b.x() + wB / 2) {
        // Side by side, B to the right.
        r.Q = QPoint(a.x() + wA, a.y() + wA / 2 + Offset);
        // In a sideways link the offset moves the line up or down; in a vertical one it moves it
        // left or right.
        r.P = QPoint(b.x(), b.y() + wB / 2 + Offset);
        r.DX = (r.P.x() - r.Q.x()) / 2;
    } else {
        // Everything else lands here, including icons that overlap: the line goes from A's left
        // edge to B's right edge, and DX is negative when B lies to the left.
        r.Q = QPoint(a.x(), a.y() + wA / 2 + Offset);
        r.P = QPoint(b.x() + wB, b.y() + wB / 2 + Offset);
        r.DX = (r.P.x() - r.Q.x()) / 2;
    }
    return r;
}

// ---------------------------------------------------------------------------
// TOrvrfgObject

void TOrvrfgObject::ClearDrawValues()
{
    ResetDrawOfs();
    ResetDrawPos();
}

void TOrvrfgObject::ResetDrawPos()
{
    const double step = FProject ? FProject->DrawDXY() : 32;
    const double row = FObjects ? FObjects->DrawOrder() : 0;
    // The reference number gives the column and the list's draw order the row, two steps apart.
    // Number 2 in row 1 at a step of 32 lies at (144, 80). The step is a double so that a large
    // product cannot wrap.
    FDrawPos = Place(GetRefNo() * step * 2 + 16, row * step * 2 + 16);
}

QPoint TOrvrfgObject::GetDrawPos() const
{
    // An object outside any list has no row or margin and answers (0, 0).
    if (!FObjects)
        return QPoint();
    const QPoint origin = FProject ? FProject->DrawOrig() : QPoint();
    const int step = FProject ? FProject->DrawDXY() : 32;
    // Added to the origin, the grid place and the object's own offset; half of the margin goes
    // before the icon.
    const int margin = FObjects->GetDrawMargin() / 2;
    return Place(double(origin.x()) + FDrawPos.x() + margin + OffsetPixels(FDrawXofs, step),
                 double(origin.y()) + FDrawPos.y() + margin + OffsetPixels(FDrawYofs, step));
}

void TOrvrfgObject::DrawName(const TOrvrfgDrawPass& Pass)
{
    const QPoint pos = GetDrawPos();
    const int width = FObjects ? FObjects->GetImageWidth() : kDefaultImageWidth;
    // Step / 32 is an integer division: the space above the name is 0 below a step of 32, 3 from
    // 32 to 63 and 6 at 64.
    Pass.Painter.Text(QPoint(pos.x(), pos.y() + width + 3 * (Pass.Step / 32)), GetDrawText());
}

void TOrvrfgObject::DrawInfo(const TOrvrfgDrawPass& Pass)
{
    const QPoint pos = GetDrawPos();
    const int width = FObjects ? FObjects->GetImageWidth() : kDefaultImageWidth;
    const int h = Pass.FontHeight;
    const TStringList& lines = GetDrawInfoText(Pass.Period);
    // With a font height of 10 the lines start at -5, 7 and 19 from the top of the icon.
    for (int i = 0; i < lines.Count(); ++i)
        Pass.Painter.Text(QPoint(pos.x() + width + 2, pos.y() - h / 2 + i * (h + 2)), lines[i]);
}

int TOrvrfgObject::DrawnIdxImg() const
{
    const quint64 stamp = FProject ? FProject->DrawStamp() : 0;
    // The icon index is worked out once per stamp and reused while the stamp stays the same. Stamp
    // 0, which an object without a project gets, is never treated as current, so the index is then
    // computed on each call.
    if (stamp == 0 || stamp != FDrawnStamp) {
        FDrawnIdxImg = GetDrawIdxImg();
        FDrawnStamp = stamp;
    }
    return FDrawnIdxImg;
}

void TOrvrfgObject::DrawImage(const TOrvrfgDrawPass& Pass)
{
    const IOrvrfgImageList* icons = FObjects ? Pass.Project.GetDrawImgList(FObjects->DrawListNo()) : nullptr;
    if (!icons)
        return;
    Pass.Painter.Image(*icons, DrawnIdxImg(), GetDrawPos(),
                       FEditing ? RfgDiagramColors::EditingBackground : RfgDiagramColors::Background);
}

// ---------------------------------------------------------------------------
// TOrvrfgMesure

void TOrvrfgMesure::ResetDrawPos()
{
    const TOrvrfgObject* owner = OwnerObject();
    // The rank among the owner's measures picks the slot; without an owner it is -1 and no slot
    // matches.
    const int a = owner ? owner->Mesures().IndexOf(this) : -1;
    const int d = Project() ? Project()->DrawDXY() : 32;
    const int b = d / 2;
    // Dividing first rounds the step down to a multiple of 8: a step of 36 gives 20 here but 22
    // for the value below.
    const int c = (d / 8) * 5;
    // Four measures under the owner, four above, one on each side; any other
    // keeps its place.
    const double below = std::trunc(5.0 * d / 8);
    // At a step of 32, ranks 0 to 3 get x = -20, -4, 12 and 28 at y = 20, and ranks 4 to 7 the
    // same x at y = -20. Ranks 8 and 9 take x = -20 and 28 at y = 0. These are distances from the
    // owner, not places on the grid.
    if (a >= 0 && a <= 3)
        SetDrawPos(Place(double(a) * b - c, below));
    else if (a >= 4 && a <= 7)
        SetDrawPos(Place(double(a - 4) * b - c, -below));
    else if (a == 8 || a == 9)
        SetDrawPos(Place(double(3 * a - 24) * b - c, 0));
}

QPoint TOrvrfgMesure::GetDrawPos() const
{
    const TOrvrfgObject* owner = OwnerObject();
    if (!owner || !Objects())
        return TOrvrfgObject::GetDrawPos();
    const int d = Project() ? Project()->DrawDXY() : 32;
    const int half = Objects()->GetImageWidth() / 2;
    // Starting from the owner's drawn position makes the measure follow when the owner is shifted
    // or the origin moves.
    const QPoint base = owner->GetDrawPos();
    return Place(double(base.x()) + half + DrawPos().x() + OffsetPixels(DrawXofs(), d),
                 double(base.y()) + half + DrawPos().y() + OffsetPixels(DrawYofs(), d));
}

void TOrvrfgMesure::DrawName(const TOrvrfgDrawPass& Pass)
{
    const QPoint pos = GetDrawPos();
    const int width = Objects() ? Objects()->GetImageWidth() : kDefaultImageWidth;
    // The description one word per line: "-" and blanks break it.
    QString text = GetDesc();
    // Works on a copy, so the description itself is unchanged. Each separator makes its own break:
    // "a - b" becomes four lines, the middle two empty.
    text.replace(u'-', u'\n').replace(u' ', u'\n');
    const QStringList lines = text.split(u'\n');
    const int top = pos.y() + width + 3 * (Pass.Step / 32);
    for (int i = 0; i < lines.size(); ++i)
        Pass.Painter.Text(QPoint(pos.x(), top + i * (Pass.FontHeight + 3)), lines[i]);
}

const TStringList& TOrvrfgMesure::GetDrawInfoText(int Period)
{
    TOrvrfgObject::GetDrawInfoText(Period);
    // The number follows whatever lines the base call leaves. The caller gets a reference to the
    // object's own list, not a copy, so a later call can change what it holds.
    DrawInfoLines().Add(QString::number(FIDmes));
    return DrawInfoLines();
}
