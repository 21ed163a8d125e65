#include "models/modules/compressed_air/cmp_measures.h"

using enum TOrvcmpMeasureType;
using enum TOrvcmpEquipmentConnection;

TOrvcmpMeasure1::TOrvcmpMeasure1(TOrvCmpProject* cProject) : TOrvcmpMeasure16(cmtNewCompressor, cProject) {}

bool TOrvcmpMeasure1::GetEnabled() const
{
    return !SiblingSelected(cmtNewCompressor75HP) && !SiblingSelected(cmtMoreAirStorage);
}

TOrvcmpMeasure2::TOrvcmpMeasure2(TOrvCmpProject* cProject)
    : TOrvcmpCustomMeasure(cmtNewCompressor75HP, cProject)
{
}

bool TOrvcmpMeasure2::GetEnabled() const
{
    return !SiblingSelected(cmtNewCompressor) && !SiblingSelected(cmtMoreAirStorage);
}

TOrvcmpMeasure3::TOrvcmpMeasure3(TOrvCmpProject* cProject) : TOrvcmpCustomMeasure(cmtNewDryer, cProject) {}

TOrvcmpConnectionSet TOrvcmpMeasure3::GetAvailableConnections()
{
    if (SiblingSelected(cmtNewCompressor75HP)) {
        SetConnection(cecToProposedKomp);
        SetNbOfAvailableConections(0);
        return {cecToProposedKomp};
    }
    if (!SiblingSelected(cmtNewCompressor)) {
        SetNbOfAvailableConections(2);
        return {cecToSystem, cecToExistingFixKomp};
    }
    SetNbOfAvailableConections(3);
    return {cecToSystem, cecToProposedKomp, cecToExistingFixKomp};
}

TOrvcmpMeasure4::TOrvcmpMeasure4(TOrvCmpProject* cProject)
    : TOrvcmpCustomMeasure(cmtNewDessicantDryer, cProject)
{
}

TOrvcmpConnectionSet TOrvcmpMeasure4::GetAvailableConnections()
{
    if (SiblingSelected(cmtNewCompressor75HP)) {
        SetConnection(cecToProposedKomp);
        SetNbOfAvailableConections(0);
        return {cecToProposedKomp};
    }
    if (!SiblingSelected(cmtNewCompressor)) {
        SetNbOfAvailableConections(3);
        return {cecToExistingFixKomp, cecToExistingVarKomp, cecToSystemFixKomp};
    }
    SetNbOfAvailableConections(4);
    return {cecToExistingFixKomp, cecToExistingVarKomp, cecToSystemFixKomp, cecToProposedKomp};
}

TOrvcmpMeasure5::TOrvcmpMeasure5(TOrvCmpProject* cProject) : TOrvcmpCustomMeasure(cmtNewAirValve, cProject) {}

TOrvcmpMeasure6::TOrvcmpMeasure6(TOrvCmpProject* cProject) : TOrvcmpMeasure16(cmtMoreAirStorage, cProject) {}

bool TOrvcmpMeasure6::GetEnabled() const
{
    return !SiblingSelected(cmtNewCompressor) && !SiblingSelected(cmtNewCompressor75HP);
}

TOrvcmpConnectionSet TOrvcmpMeasure6::GetAvailableConnections()
{
    SetNbOfAvailableConections(2);
    return {cecToSystem, cecToExistingFixKomp};
}
