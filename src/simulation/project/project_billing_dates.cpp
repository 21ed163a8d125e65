/*
 * Adds the dates of fbd.txt in the data folder, when it exists, to the project's billing dates,
 * and updates them either way.
 */
#include "simulation/project/billing_dates.h"
#include "simulation/project/sim_project.h"

#include <QFileInfo>

void TOrvProject::LoadBillingDatesFile()
{
    const QString fileName = PathDATA() + QStringLiteral("fbd.txt");
    if (QFileInfo(fileName).isFile()) {
        TStringList lines;
        lines.LoadFromFile(fileName, TTextEncoding::teUtf8WhenValid);
        BillingDates().AddDatesText(lines);
    }
    BillingDates().Update();
}
