/*
 * Holds the installed factory and reference data, and supplies null services while either is
 * unset. The factory makes a separate object for each caller, whereas reference data is one shared
 * object reached through an unowned pointer.
 */
#include "document/core/engine_services.h"

#include <memory>

namespace
{

std::unique_ptr<IOrvEngineServices> NewNullEngineServices()
{
    return std::make_unique<TOrvNullEngineServices>();
}

TOrvEngineServicesFactory gFactory = nullptr;
IOrvReferenceData* gReferenceData = nullptr;

int CalculationSlot(TOrvCalculationType Calculation)
{
    const int slot = static_cast<int>(Calculation);
    // Keeps the index inside the four-element folder array; any value outside 0..3 shares slot 0.
    return slot >= 0 && slot < 4 ? slot : 0;
}

}  // namespace

void TOrvNullEngineServices::MakeProject(TOrvProjectType ProjectType, TOrvRuleTypes RuleTypes)
{
    FHasProject = true;
    FProjectType = ProjectType;
    FRuleTypes = RuleTypes;
    // A new project forgets the folders of the previous one, so set them after this call.
    for (QString& folder : FEngineFolders)
        folder.clear();
    FLibraryFolder.clear();
}

void TOrvNullEngineServices::SetEngineFolder(TOrvCalculationType Calculation, const QString& Folder)
{
    FEngineFolders[CalculationSlot(Calculation)] = Folder;
}

QString TOrvNullEngineServices::EngineFolder(TOrvCalculationType Calculation) const
{
    return FEngineFolders[CalculationSlot(Calculation)];
}

TOrvEngineServicesFactory EngineServicesFactory()
{
    return gFactory;
}

void SetEngineServicesFactory(TOrvEngineServicesFactory factory)
{
    gFactory = factory;
}

std::unique_ptr<IOrvEngineServices> NewEngineServices()
{
    return gFactory ? gFactory() : NewNullEngineServices();
}

IOrvReferenceData& ReferenceData()
{
    // One instance, built on the first call and kept, so the returned reference stays valid.
    static TOrvNullEngineServices none;
    return gReferenceData ? *gReferenceData : none;
}

void SetReferenceData(IOrvReferenceData* data)
{
    gReferenceData = data;
}

IOrvReferenceData* InstalledReferenceData()
{
    return gReferenceData;
}
