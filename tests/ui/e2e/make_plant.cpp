// Writes the refrigeration application the end-to-end run opens: a plain
// project file holding the worked plant of the model tests (one zone, one
// evaporator, one condenser, one compressor) with three measures ticked,
// its module text written by the model itself. With --submission the study
// carries the validated mark, as in a submission file.
//   orv_e2e_make_plant [--submission] <module library> <project file to write>

#include "models/modules/base/main_project.h"
#include "models/modules/base/pme_library.h"
#include "models/modules/refrigeration/rfg_measure.h"
#include "models/modules/refrigeration/rfg_project.h"
#include "models/modules/refrigeration/rfg_worked_plant.h"

#include <QCoreApplication>
#include <QFile>
#include <QXmlStreamWriter>

#include <cstdio>
#include <cstring>

// Works in two stages: the model builds the plant and gives its text, then the XML around that
// text is written once the model is gone. Returns 2 for missing arguments and 1 when the file
// cannot be written.
int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const bool submission = argc > 1 && std::strcmp(argv[1], "--submission") == 0;
    // Drops the option, so that argv[1] and argv[2] are the library and the output file with or
    // without it.
    if (submission) {
        --argc;
        ++argv;
    }
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s [--submission] <module library> <project file>\n", argv[0]);
        return 2;
    }
    // The model is registered and the library loaded before a project is made; both are undone in
    // reverse order after the block.
    RegisterRfgModel();
    PmeLibrary().InitLib(QString::fromLocal8Bit(argv[1]));
    QString text;
    {
        // The block ends the life of the project before the library is cleared and the model
        // unregistered. Only text leaves it.
        TOrvPmeMainProject main;
        // The cast relies on the project type asked for here: another type would need another
        // class.
        auto* project = static_cast<TOrvrfgProject*>(
            main.NewProject(TOrvPmeProjectType::pptRefrigeration, TOrvPmeConfigNewType::pcntNone));
        project->SetDescription(QStringLiteral("Entrepôt frigorifique"));
        const TRfgWorkedPlant plant = MakeWorkedPlant(*project);
        plant.Evaporator->GetMesure(TOrvrfgTypeMesure::rmVanExpElecSysDX, 0)->SetChecked(true);
        plant.Evaporator->GetMesure(TOrvrfgTypeMesure::rmCtrlEvapCharg, 0)->SetChecked(true);
        TOrvrfgMesure* lighting = plant.Zone->GetMesure(TOrvrfgTypeMesure::rmReducGainInt, 0);
        lighting->SetChecked(true);
        // This measure also gets an input value, so the saved text holds more than ticks.
        lighting->InputVar().Puissance = 20;
        // Taken last, so that the description, the ticks and the input value are all in it.
        text = project->GetValues().Text();
    }
    PmeLibrary().Clear();
    UnregisterRfgModel();

    QFile file(QString::fromLocal8Bit(argv[2]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "%s cannot be written\n", argv[2]);
        return 1;
    }
    QXmlStreamWriter xml(&file);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("Root"));
    xml.writeTextElement(QStringLiteral("Version"), QStringLiteral("2.1"));
    xml.writeStartElement(QStringLiteral("Project"));
    xml.writeStartElement(QStringLiteral("Velta"));
    xml.writeStartElement(QStringLiteral("CodeFormulaire"));
    xml.writeTextElement(QStringLiteral("Value"), QStringLiteral("205"));
    xml.writeEndElement();
    xml.writeStartElement(QStringLiteral("PMEProject"));
    xml.writeTextElement(QStringLiteral("TypeOf"), QStringLiteral("10"));
    // writeTextElement escapes markup characters, so the module text can hold any of them and
    // still read back as one value.
    xml.writeTextElement(QStringLiteral("ProjectData"), text);
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeStartElement(QStringLiteral("VocationItem"));
    xml.writeTextElement(QStringLiteral("Index"), QStringLiteral("888"));
    xml.writeTextElement(QStringLiteral("DisplayName"), QStringLiteral("Réfrigération"));
    xml.writeStartElement(QStringLiteral("Etude"));
    xml.writeStartElement(QStringLiteral("New"));
    xml.writeTextElement(QStringLiteral("Value"), QStringLiteral("0"));
    xml.writeEndElement();
    // The mark is written inside Etude, so this has to stay before the call that closes that
    // element.
    if (submission) {
        xml.writeStartElement(QStringLiteral("AdmProjectPhase"));
        xml.writeTextElement(QStringLiteral("Validated"), QStringLiteral("1"));
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    // A write error recorded by the file gives the same status as a file that could not be opened.
    return file.error() == QFile::NoError ? 0 : 1;
}
