#pragma once

#include "simulation/model/custom_report.h"

// What the head of a DOE listing says of its run: the date and time, the
// product and engine version, the run label and the weather file. It reads
// the whole listing, not one report.
class TOrvDOE2Info : public TOrvCustomReport
{
public:
    explicit TOrvDOE2Info(IOrvReportSource* cExtractor) : TOrvCustomReport(cExtractor, QString()) {}

    // Scans the listing for its first "DOE-2." line. Defined after the
    // scan, also when no line is found.
    void Read();

    const QString& Vokelle() const { return FVokelle; }
    // Day, month and year, "-" between them.
    const QString& Date() const { return FDate; }
    const QString& Meteo() const { return FMeteo; }
    const QString& Heure() const { return FHeure; }
    const QString& Version() const { return FVersion; }
    const QString& Calcul() const { return FCalcul; }

private:
    void ReadHead(int Line);

    QString FVokelle;
    QString FDate;
    QString FMeteo;
    QString FHeure;
    QString FVersion;
    QString FCalcul;
};
