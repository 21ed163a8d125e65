/*
 * Writes new project files for building types, either one file named by the caller or a pair for
 * each type of the template. GenerateUserFile passes the program's parameters to CreateUserFile
 * and, on a non-zero result, prints the reason and the usage. Each file goes through SaveUserFile,
 * which creates the project in the application, saves it and closes it, so a project open
 * beforehand is closed.
 */
#include "document/building/vocation.h"
#include "document/controller/gui_root_container.h"
#include "document/controller/nuv_calculation.h"
#include "document/core/project_file_codec.h"
#include "framework/base/kesto_file_utils.h"
#include "framework/base/orv_exception.h"

#include <QDir>
#include <QFile>

namespace
{

const QStringList UsageLines{
    QStringLiteral("Syntaxe: FileCreator <Index> <Nouvelle> <Fichier>"), QStringLiteral("Où :"),
    QStringLiteral("  'Index' = Index de la vocation."),
    QStringLiteral("  'Nouvelle' = 1 si le fichier est une nouvelle construction, sinon 0."),
    QStringLiteral("  'Fichier' = Nom du fichier à exporter.")};

QString ResultLine(int Result)
{
    // A result of -3 has no text of its own and falls to the default line.
    switch (Result) {
    case -1:
        return QStringLiteral("Vocation introuvable!");
    case -2:
        return QStringLiteral("Erreur lors de la création du fichier!");
    default:
        return QStringLiteral("Erreur inconnue");
    }
}

// An integer, non-zero for true, or the words True and False; anything
// else is false.
bool NewConstructionOf(const QString& Text)
{
    bool isNumber = false;
    const int number = Text.toInt(&isNumber);
    if (isNumber)
        return number != 0;
    return Text.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0;
}

// The file made empty, as the creator's test that it can be written.
bool CanCreate(const QString& FileName)
{
    // Opening truncates, so an existing file loses its content here, even if creating the project
    // fails later. The handle closes on return, before the real save opens the file.
    QFile file(FileName);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate);
}

}  // namespace

void TOrvNuvCalculation::SaveUserFile(int BuildingType, TOrvProjectKind Kind, const QString& FileName)
{
    FApp.CreateProject(BuildingType, Kind);
    const bool saved =
        FApp.Project()->SaveVocationtoFile(FileName, false, true, false, DefaultProjectFileKey());
    // Closed before the result is looked at, so a failed save leaves no project open when the
    // exception is thrown.
    FApp.CloseProject();
    if (!saved)
        throw EOrvException(QStringLiteral("Erreur lors de la création du fichier!"));
}

int TOrvNuvCalculation::CreateUserFile(const QStringList& Parameters)
{
    // value() gives an empty string for a missing parameter, so short lists need no length check
    // in this method.
    if (Parameters.value(0).compare(QStringLiteral("All"), Qt::CaseInsensitive) == 0) {
        const QString folder = IncludeTrailingPathDelimiter(Parameters.value(1));
        QDir().mkpath(folder);
        const TXMLVocationList& buildings =
            TXMLNode::As<TXMLVocationContainer>(FApp.TemplateRoot())->VocationItem();
        for (int index = 0; index < buildings.Count(); ++index) {
            // The name carries the type's own index, not its position in the list: type 12 gives
            // "12NC.ieh" and "12BE.ieh". An exception here ends the loop and goes to the caller;
            // only the single-file path below turns errors into result codes.
            const int type = buildings.GetItem(index)->Get_Index();
            SaveUserFile(type, TOrvProjectKind::pkNewConstruction,
                         folder + QString::number(type) + QStringLiteral("NC.ieh"));
            SaveUserFile(type, TOrvProjectKind::pkExistingBuilding,
                         folder + QString::number(type) + QStringLiteral("BE.ieh"));
        }
        return 0;
    }
    bool isNumber = false;
    int type = Parameters.value(0).toInt(&isNumber);
    // A failed toInt gives 0, which could pass for a real index, so -1 marks the text as no
    // number.
    if (!isNumber)
        type = -1;
    const bool newConstruction = NewConstructionOf(Parameters.value(1));
    const QString fileName = Parameters.value(2);
    // Tested before the file, so that a bad index does not empty an existing file.
    if (type < 0)
        return -1;
    if (fileName.isEmpty() || !CanCreate(fileName))
        return -2;
    try {
        SaveUserFile(
            type, newConstruction ? TOrvProjectKind::pkNewConstruction : TOrvProjectKind::pkExistingBuilding,
            fileName);
    } catch (const Ex_VocationNotFound&) {
        // CreateProject may throw before SaveUserFile reaches its own close. When the project is
        // already closed, this second call finds nothing and returns.
        FApp.CloseProject();
        return -1;
    } catch (const EOrvException&) {
        FApp.CloseProject();
        return -3;
    }
    return 0;
}

int TOrvNuvCalculation::GenerateUserFile()
{
    const int result = CreateUserFile(FSetup.Parameters);
    if (result != 0) {
        FConsole.WriteLine(ResultLine(result));
        for (const QString& line : UsageLines)
            FConsole.WriteLine(line);
    }
    return result;
}
