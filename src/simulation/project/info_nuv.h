#pragma once

#include "framework/base/string_list.h"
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
    // The caption of the project's building use in the interface language.
    QString VocationNuv() const;

    // Appends the record's run information keys: "FI", "PR", "VB", "VP",
    // "PP", "NB" and "Orv" (written with "." whatever the locale).
    void ExecuteInfo(TStringList& Lines) const;
    // Sets "NM", the number of manual measures, replacing its line.
    void ExecuteInfoFinAid(TStringList& Lines) const;
    // Reads the keys back; numbers with "." or ",", 0 when missing.
    void LoadInfo(const TStringList& Lines);
    // The record's lines of the project export: caption, tab, value; then
    // six empty lines.
    void ExportValues(TStringList& Lines) const;
    void Vlist(TOrvvarList& sl) override;
    using TOrvObject::Vlist;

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
