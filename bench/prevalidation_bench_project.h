/*
 * Builds two XML texts by joining strings: a template document with ten check rows, and a project
 * with the figures for such checks to read. The functions keep no state, and the same arguments
 * give the same text. The project grows only with its measure count, since zones, study and
 * history are fixed, so differences in time between sizes come from the measures. Nothing is
 * escaped, so values passed in must already be valid XML text.
 */
#pragma once

#include <QByteArray>
#include <QString>

// Documents for timing the review checks: a template document holding every
// kind of check, and a project whose reference building holds zones, a study,
// an energy history and `Measures` manual measures, each one its own row.

inline QByteArray PrevalidationBenchValue(const char* Tag, const QByteArray& Value)
{
    // The value goes into both forms even when it is text: a DisplayName of "Mesure 3" also stands
    // in ValueDouble.
    return "<" + QByteArray(Tag) + "><Value>" + Value + "</Value><ValueDouble>" + Value + "</ValueDouble></" +
           QByteArray(Tag) + ">";
}

inline QByteArray PrevalidationBenchTemplates()
{
    QByteArray checks;
    // Value and Difference are kept as strings so that they reach the XML exactly as written, with
    // no number formatting in between.
    const struct
    {
        int ID;
        const char* Value;
        const char* Difference;
    } rows[] = {{100, "1", "0.2"}, {101, "1", "0.2"}, {102, "1", "0.2"}, {103, "1", "0.1"},
                {3, "0", "0.2"},   {4, "0", "0"},     {20000, "0", "0"}, {20001, "0", "0"},
                {20002, "0", "0"}, {20003, "0", "0"}};
    for (const auto& row : rows)
        checks +=
            "<PrevalidationTemplate><ID>" + QByteArray::number(row.ID) + "</ID><Name>Contrôle " +
            QByteArray::number(row.ID) +
            "</Name><Description>Description</Description>"
            "<Solution>Solution</Solution><MessageType>2</MessageType><Location>Etude</Location><Value>" +
            row.Value + "</Value><Difference>" + row.Difference + "</Difference></PrevalidationTemplate>";
    return "<Root><Version>3.0</Version><PrevalidationTemplates>" + checks +
           "</PrevalidationTemplates></Root>";
}

inline QByteArray PrevalidationBenchProject(int Measures)
{
    // The list of categories and the zone list each open with an empty item; the 20 zones follow
    // in the second category.
    QByteArray zones = "<Zones><ZoneCategoryData><Item/><Item><Data><Item/>";
    for (int z = 0; z < 20; ++z)
        zones += "<Item>" + PrevalidationBenchValue("ZonesArea", "500") +
                 PrevalidationBenchValue("ZonesRoofArea", "500") +
                 PrevalidationBenchValue("ZonesSoilContactSlab", "1") +
                 PrevalidationBenchValue("ZonesSlabOnGradeArea", "450") +
                 PrevalidationBenchValue("ZonesWallAreaN", "100") +
                 PrevalidationBenchValue("ZonesWallAreaE", "80") +
                 PrevalidationBenchValue("ZonesWallAreaS", "110") +
                 PrevalidationBenchValue("ZonesWallAreW", "75") + "</Item>";
    zones += "</Data></Item></ZoneCategoryData></Zones>";

    // The figures are tied to the other parts: 20 zones of 500 make the total area of 10000, and
    // the twelve months of 90000 add up to 1080000, close to the electricity forecast of 1100000.
    // Change them together, or the checks may give other results.
    const QByteArray study = "<Etude>" + PrevalidationBenchValue("TotalArea", "10000") +
                             PrevalidationBenchValue("EnergyForecastElectricity", "1100000") +
                             PrevalidationBenchValue("EnergyForecastNaturalGas", "50000") + "</Etude>";

    QByteArray measures =
        "<Mesures><MesureCategoryData><MesureCategoryDataItem><Data><DataItem/></Data>"
        "</MesureCategoryDataItem><MesureCategoryDataItem><ID><Value>10001</Value></ID><Data>"
        "<DataItem UniqueID=\"template\"/>";
    // ElectricityR runs through -1 to 5, so one measure in seven is negative and one is zero.
    // Every third measure has an empty comment. Measure 0 has both -1 and no comment, measure 1
    // has 0 and a comment. With Measures at 0, only the template item is left.
    for (int m = 0; m < Measures; ++m)
        measures += "<DataItem UniqueID=\"m" + QByteArray::number(m) + "\">" +
                    PrevalidationBenchValue("DisplayName", "Mesure " + QByteArray::number(m)) +
                    PrevalidationBenchValue("ElectricityR", QByteArray::number(m % 7 - 1)) +
                    PrevalidationBenchValue("EnergyComment", m % 3 ? "calcul" : "") + "</DataItem>";
    measures += "</Data></MesureCategoryDataItem></MesureCategoryData></Mesures>";

    QByteArray history = "<EnergyHistory><ElectricityHistory>";
    for (int month = 0; month < 12; ++month)
        history += "<DataItem>" + PrevalidationBenchValue("DayCount", "30") +
                   PrevalidationBenchValue("Quantity", "90000") + "</DataItem>";
    history += "</ElectricityHistory></EnergyHistory>";

    // The history stands beside the two buildings, directly under the root, and the second
    // building is empty.
    return "<Root><Version>2.0</Version><VocationItem>" + zones + study + measures +
           "</VocationItem><VocationItem/>" + history + "</Root>";
}
