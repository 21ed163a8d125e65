/*
 * Reads named sections of a text library through a TOrvCustomInputFile and shares one instance,
 * built at first use. When varlib.txt is not found the reader stays unloaded, and lookups of
 * missing sections give empty lists. The caption list is filled only on request, once per
 * instance.
 */
#include "ui/modules/refrigeration/rfg_variable_library.h"

#include "framework/base/kesto_file_utils.h"
#include "framework/base/orv_types.h"
#include "framework/template/input_file.h"

namespace
{

std::unique_ptr<TOrvRfgVarLibrary>& Instance()
{
    static std::unique_ptr<TOrvRfgVarLibrary> instance;
    return instance;
}

}  // namespace

TOrvRfgVarLibrary::TOrvRfgVarLibrary() : FFile(std::make_unique<TOrvCustomInputFile>())
{
    const QString file = FindFileCaseInsensitive(ProgramFolder(), QStringLiteral("varlib.txt"));
    if (!file.isEmpty())
        FFile->loadLib(file);
}

TOrvRfgVarLibrary::TOrvRfgVarLibrary(const TStringList& Text) : FFile(std::make_unique<TOrvCustomInputFile>())
{
    FFile->loadLib(Text);
}

TOrvRfgVarLibrary::~TOrvRfgVarLibrary() = default;

TStringList TOrvRfgVarLibrary::GetStrings(const QString& SectionName) const
{
    return FFile->SectionExists(SectionName) ? FFile->GetStrings(SectionName) : TStringList();
}

TStringList TOrvRfgVarLibrary::GetLines(const QString& SectionName) const
{
    return FFile->SectionExists(SectionName) ? FFile->GetLines(SectionName) : TStringList();
}

void TOrvRfgVarLibrary::LoadCaptionsWhenMissing()
{
    if (FCaptionsLoaded)
        return;
    // Any language other than English takes the "F" section.
    const QChar language = gCaptionLanguage == TOrvLanguage::lgEnglish ? u'E' : u'F';
    FCaptions = GetLines(QStringLiteral("V.STRG-") + language);
    // Set even when the section was missing, so an empty list also counts as loaded and is not
    // looked up again.
    FCaptionsLoaded = true;
}

TOrvRfgVarLibrary& RfgVarLibrary()
{
    // The reference returned holds until SetRfgVarLibrary replaces the instance.
    if (!Instance())
        Instance() = std::make_unique<TOrvRfgVarLibrary>();
    return *Instance();
}

void SetRfgVarLibrary(std::unique_ptr<TOrvRfgVarLibrary> Value)
{
    Instance() = std::move(Value);
}
