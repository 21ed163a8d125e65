/*
 * Reads four-part version numbers from a file or from a downloaded text, formats them and ranks
 * one against another. A TKestoVersion holds the parts from most to least significant, which both
 * the formatting and the comparison rely on. TKestoVersionsInfo stores the result of one
 * comparison when SetUpdateInfo is called, and its two queries only interpret that stored result.
 */
#include "framework/app/kesto_version.h"

#include "framework/base/kesto_file_utils.h"
#include "framework/base/orv_exception.h"

#include <QStringList>

namespace
{

// The order matches the positions in FNos, since SetFromVersionInfo uses one index for both.
constexpr const char* kPartKeys[] = {
    "VERSION_INFO_MAJOR", "VERSION_INFO_MINOR", "VERSION_INFO_RELEASE", "VERSION_INFO_BUILD"};

quint16 PartFromText(const QString& text)
{
    bool ok = false;
    const qlonglong value = text.trimmed().toLongLong(&ok);
    // Checking the range on the 64-bit value comes before the cast: "70000" becomes UnknownPart,
    // where a bare cast to 16 bits would give 4464. An empty text fails the conversion and ends
    // the same way.
    if (!ok || value < 0 || value > TKestoVersion::UnknownPart)
        return TKestoVersion::UnknownPart;
    return static_cast<quint16>(value);
}

}  // namespace

QString TKestoVersion::Joined(int parts) const
{
    QStringList texts;
    for (int i = 0; i < parts; ++i)
        texts.append(QString::number(FNos[i]));
    return texts.join(u'.');
}

QString TKestoVersion::VersionNoMM() const
{
    return Joined(2);
}

QString TKestoVersion::VersionNoMMR() const
{
    return Joined(3);
}

QString TKestoVersion::VersionNoMMRB() const
{
    return Joined(4);
}

void TKestoVersion::SetParts(quint16 major, quint16 minor, quint16 release, quint16 build)
{
    FNos = {major, minor, release, build};
}

void TKestoVersion::SetVersionFromFile(const QString& Filename)
{
    // The call also hands back the version as text, which is dropped here because Joined builds
    // the text from the parts.
    QString text;
    GetFileVersionNumbers(Filename, FNos[0], FNos[1], FNos[2], FNos[3], text);
}

void TKestoVersion::SetFromVersionInfo(const TStringList& info)
{
    for (int i = 0; i < 4; ++i)
        FNos[i] = PartFromText(info.Values(QString::fromLatin1(kPartKeys[i])));
}

bool TKestoVersion::IsUnknown() const
{
    for (quint16 part : FNos)
        if (part != UnknownPart)
            return false;
    return true;
}

TKestoVersionDelta TKestoVersion::DeltaWith(const TKestoVersion& other) const
{
    // Only a version with all four parts unknown stops the comparison; a single unknown part is
    // compared as the number 65535.
    if (IsUnknown() || other.IsUnknown())
        return TKestoVersionDelta::kvdUnknown;
    constexpr TKestoVersionDelta kOutOfDate[] = {
        TKestoVersionDelta::kvdMajorOutOfDate, TKestoVersionDelta::kvdMinorOutOfDate,
        TKestoVersionDelta::kvdReleaseOutOfDate, TKestoVersionDelta::kvdBuildOutOfDate};
    for (int i = 0; i < 4; ++i) {
        if (FNos[i] < other.FNos[i])
            return kOutOfDate[i];
        if (FNos[i] > other.FNos[i])
            return TKestoVersionDelta::kvdMoreRecent;
    }
    return TKestoVersionDelta::kvdUpToDate;
}

bool TKestoVersionsInfo::IsOutOfDate() const
{
    switch (FVersionDelta) {
    case TKestoVersionDelta::kvdMajorOutOfDate:
    case TKestoVersionDelta::kvdMinorOutOfDate:
    case TKestoVersionDelta::kvdReleaseOutOfDate:
    case TKestoVersionDelta::kvdBuildOutOfDate:
        return true;
    case TKestoVersionDelta::kvdUnknown:
    case TKestoVersionDelta::kvdUpToDate:
    case TKestoVersionDelta::kvdMoreRecent:
        return false;
    }
    // The switch names each enumerator and has no default, so this is reached only by a value
    // outside the enumeration.
    throw EOrvException(QStringLiteral("Cas de DeltaWith dans TKestoVersionsInfo.Get_IsOutOfDate non prévu"));
}

bool TKestoVersionsInfo::IsCurrent() const
{
    switch (FVersionDelta) {
    case TKestoVersionDelta::kvdUpToDate:
    case TKestoVersionDelta::kvdMoreRecent:
        return true;
    // An unknown delta answers false here and in IsOutOfDate too, so neither query is the negation
    // of the other.
    case TKestoVersionDelta::kvdUnknown:
    case TKestoVersionDelta::kvdMajorOutOfDate:
    case TKestoVersionDelta::kvdMinorOutOfDate:
    case TKestoVersionDelta::kvdReleaseOutOfDate:
    case TKestoVersionDelta::kvdBuildOutOfDate:
        return false;
    }
    throw EOrvException(QStringLiteral("Cas de DeltaWith dans TKestoVersionsInfo.Get_IsCurrent non prévu"));
}

void TKestoVersionsInfo::SetUpdateInfo(const TStringList& info)
{
    FUpdateInfo = info;
    FCurrentReleaseVersion.SetFromVersionInfo(info);
    // The delta is computed at this moment only. The program's own version must be set before this
    // call; a later change through Application() leaves the stored delta as it is.
    FVersionDelta = FApplicationVersion.DeltaWith(FCurrentReleaseVersion);
}
