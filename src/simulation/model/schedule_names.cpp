/*
 * Builds "SY" schedule names and keys, and reads numbers and pick-list positions out of key/value
 * lists. The pick lists come from one editor held in a function-local static that the accessors
 * share. Asking for it creates it, so even GetVarPickIndex can leave a new, empty editor behind.
 */
#include "simulation/model/schedule_names.h"

#include "framework/base/format_settings.h"
#include "framework/base/number_format.h"
#include "framework/controls/value_list_editor.h"

#include <algorithm>
#include <cmath>

namespace
{
std::unique_ptr<TKestoValueListEditor>& Editor()
{
    static std::unique_ptr<TKestoValueListEditor> editor;
    return editor;
}
}  // namespace

QString MakeScheduleName(const QString& Identifier, const QString& Code)
{
    if (Identifier.isEmpty() || Code.isEmpty())
        return QString();
    return QStringLiteral("SY-") + Identifier + u'-' + Code;
}

QString MakeScheduleKey(const QString& Code)
{
    return QStringLiteral("SY_") + Code;
}

QString MakeScheduleKeyFromCode(const QString& ScheduleName)
{
    // "SY-12-AM" gives "SY_AM"; a name shorter than two characters is used whole.
    return MakeScheduleKey(ScheduleName.right(2));
}

TKestoValueListEditor& SharedKeyValueEditor()
{
    if (!Editor())
        Editor() = std::make_unique<TKestoValueListEditor>();
    return *Editor();
}

void SetSharedKeyValueEditor(std::unique_ptr<TKestoValueListEditor> Editor_)
{
    // The earlier editor is destroyed here, so references and pointers obtained before this call
    // must not be used afterwards.
    Editor() = std::move(Editor_);
}

TKestoValueListEditor* ExistingSharedKeyValueEditor()
{
    return Editor().get();
}

int GetVarPickIndex(const TStringList& List, const QString& Key, int Base)
{
    const TStringList* pickList = SharedKeyValueEditor().GetPickListOfName(Key);
    if (!pickList)
        return 0;
    const int position = pickList->IndexOf(List.Values(Key));
    // With Base 1 the third entry gives 3; with Base 0 the first entry and a missing value both
    // give 0.
    return position < 0 ? 0 : Base + position;
}

double GetVarNumber(const TStringList& List, const QString& Key)
{
    double value = 0;
    if (!TryStrToFloat(List.Values(Key), value, gFileFormatSettings) || !std::isfinite(value))
        return 0;
    return value;
}

double EquipmentFigure(const TStringList& List, const QString& Key)
{
    constexpr double Bound = 1e12;
    return std::clamp(GetVarNumber(List, Key), -Bound, Bound);
}
