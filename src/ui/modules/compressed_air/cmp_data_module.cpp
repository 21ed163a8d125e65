#include "ui/modules/compressed_air/cmp_data_module.h"

#include "models/modules/compressed_air/cmp_project.h"

#include <QHash>

#include <cmath>

namespace
{

std::unique_ptr<TCompAirDM>& Instance()
{
    static std::unique_ptr<TCompAirDM> Module;
    return Module;
}

const QHash<QString, TCmpLook>& FixedLooks()
{
    static const QHash<QString, TCmpLook> Looks = {
        {QStringLiteral("cxStyle1"), {QStringLiteral("#A6CAF0"), QStringLiteral("#000000")}},
        {QStringLiteral("cxStyle5"), {QStringLiteral("#99B4D1"), QStringLiteral("#000000")}},
        {QStringLiteral("cxStyle6"), {QStringLiteral("#B9D1EA"), QStringLiteral("#000000")}},
        {QStringLiteral("cxStyle7"), {QStringLiteral("#99B4D1"), QStringLiteral("#000000")}},
        {QStringLiteral("cxStyleHeader"), {QStringLiteral("#99B4D1"), QStringLiteral("#000000")}},
        {QStringLiteral("cxStyle8"), {QStringLiteral("#550000"), QStringLiteral("#FFFFFF")}},
        {QStringLiteral("cxStyle9"), {QStringLiteral("#696969"), QStringLiteral("#FFFFFF")}},
        {QStringLiteral("cxStyle10"), {QStringLiteral("#FFFFFF"), QStringLiteral("#0000FF")}},
        {QStringLiteral("cxStyle11"), {QStringLiteral("#3399FF"), QStringLiteral("#FFFFFF")}},
        {QStringLiteral("cxStyleCellNonEditable"), {QStringLiteral("#CCFFFF"), QStringLiteral("#000000")}},
        {QStringLiteral("cxStyleCellNonEditableBold"),
         {QStringLiteral("#CCFFFF"), QStringLiteral("#000000"), true}},
        {QStringLiteral("cxStyleCellEditableBold"), {QString(), QStringLiteral("#000000"), true}},
        {QStringLiteral("cxStyleCellNonEditableWarning"), {QStringLiteral("#FFFF80"), QString()}},
        {QStringLiteral("cxStyleCellNonEnabled"), {QStringLiteral("#808080"), QString()}},
    };
    return Looks;
}

}  // namespace

TCompAirDM::TCompAirDM() : FReader([](int n) { return CmpString(n); }) {}

TCompAirDM::TCompAirDM(TCaptionReader Reader) : FReader(std::move(Reader)) {}

QString TCompAirDM::ContentColor() const
{
    return FLocked ? QStringLiteral("#BFCDDB") : QStringLiteral("#FFFFCC");
}

TCmpLook TCompAirDM::Look(const QString& Name) const
{
    if (Name == u"cxStyle2" || Name == u"cxStyle4")
        return {ContentColor(), QStringLiteral("#000000")};
    return FixedLooks().value(Name);
}

TCmpEditFormat TCompAirDM::EditFormat(const QString& Name)
{
    if (Name == u"erSpinItemFloatD0")
        return {QStringLiteral("#,##0"), QStringLiteral("0")};
    if (Name == u"erSpinItemFloatD1")
        return {QStringLiteral("#,##0.0"), QStringLiteral("0.0")};
    if (Name == u"erSpinItemFloatD2")
        return {QStringLiteral("#,##0.00"), QStringLiteral("0.00")};
    return {};
}

QString TCompAirDM::CaptionLine(int IdxComStr) const
{
    return FReader ? FReader(IdxComStr) : QString();
}

QString TCompAirDM::GetCorrectCmpStringName(int IdxComStr) const
{
    return CmpCaptionName(CaptionLine(IdxComStr));
}

QString TCompAirDM::GetCmpStringUnit(int IdxComStr) const
{
    const QString Line = CaptionLine(IdxComStr);
    const qsizetype Eq = Line.indexOf(u'=');
    return Eq < 0 ? QString() : Line.mid(Eq + 1);
}

TCompAirDM& CompAirDM()
{
    std::unique_ptr<TCompAirDM>& Module = Instance();
    if (!Module)
        Module = std::make_unique<TCompAirDM>();
    return *Module;
}

TCompAirDMScope::TCompAirDMScope(std::unique_ptr<TCompAirDM> Module) : FPrevious(std::move(Instance()))
{
    Instance() = std::move(Module);
}

TCompAirDMScope::~TCompAirDMScope()
{
    Instance() = std::move(FPrevious);
}

QString CmpCaptionName(const QString& Line)
{
    const qsizetype Eq = Line.indexOf(u'=');
    return Eq < 0 ? Line : Line.left(Eq);
}

QString CmpCaptionUnit(const QString& Line)
{
    const qsizetype Eq = Line.indexOf(u'=');
    if (Eq < 0)
        return {};
    return u'[' + Line.mid(Eq + 1) + u']';
}

QString CmpColumnCaption(const QString& Line)
{
    const QString Unit = CmpCaptionUnit(Line);
    return Unit.isEmpty() ? CmpCaptionName(Line) : CmpCaptionName(Line) + u'\n' + Unit;
}

double ClampValue(double Value, double Low, double High, bool ZeroAllowed)
{
    if (std::isnan(Value))
        return Low;
    if (ZeroAllowed && Value == 0)
        return 0;
    if (Value < Low)
        return Low;
    if (Value > High)
        return High;
    return Value;
}
