#pragma once

#include "framework/model/orv_object.h"

#include <QString>

class TOrvProject;

// The project information that the run information file and the project
// export carry: study file, project name, building use as the study states
// it, prescriber, numbers of measures and the utility bill.
class TOrvinfoNuv : public TOrvObject
{
public:
    explicit TOrvinfoNuv(TOrvProject* cProject) : Fproject(cProject) {}

    TOrvProject* Project() const { return Fproject; }
    const QString& FichierIeh() const { return FFichierIeh; }
    void SetFichierIeh(const QString& Value) { FFichierIeh = Value; }
    const QString& Projet() const { return Fprojet; }
    void SetProjet(const QString& Value) { Fprojet = Value; }
    const QString& VocationBuilding() const { return FVocationBuilding; }
    void SetVocationBuilding(const QString& Value) { FVocationBuilding = Value; }
    const QString& Prescripteur() const { return FPrescripteur; }
    void SetPrescripteur(const QString& Value) { FPrescripteur = Value; }
    int NbMesures() const { return FnbMesures; }
    void SetNbMesures(int Value) { FnbMesures = Value; }
    int NbMesuresMan() const { return FnbMesuresMan; }
    void SetNbMesuresMan(int Value) { FnbMesuresMan = Value; }
    double FactureOrv() const { return FFactureOrv; }
    void SetFactureOrv(double Value) { FFactureOrv = Value; }

private:
    TOrvProject* Fproject;
    QString FFichierIeh;
    QString Fprojet;
    QString FVocationBuilding;
    QString FPrescripteur;
    int FnbMesures = 0;
    int FnbMesuresMan = 0;
    double FFactureOrv = 0;
};
