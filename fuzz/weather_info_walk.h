#pragma once

// Every reading of a weather-station info document that the model builder
// makes: its period, its formats found by type, written to a file and read
// as lines, its station.
#include "fuzz_support.h"

#include "document/core/weather_archive.h"
#include "framework/base/string_list.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace fuzz
{

inline void WalkWeatherInfo(TXMLDocument& Document)
{
    static QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/orv-fuzz-XXXXXX"));
    static const bool made = QDir(folder.path()).mkpath(QStringLiteral("archive"));
    (void)made;
    TXMLMeteoTarvik* root = GetTarvikMeteo(Document);
    Refusable([&] { root->Get_Periode()->Get_Debut()->Get_AsDate(); });
    Refusable([&] { root->Get_Periode()->Get_Fin()->Get_AsDate(); });
    Refusable([&] { root->Get_Generation()->Get_Date()->Get_AsDate(); });
    (void)root->Get_Generation()->Get_Par();
    (void)root->Get_Station()->Get_Nom();
    (void)root->Get_Station()->Get_Coordonnees()->Get_Latitude();
    (void)root->Get_Station()->Get_Coordonnees()->Get_Longitude();
    TXMLMeteoFormats* formats = root->Get_Formats();
    const QString target = folder.filePath(QStringLiteral("WCUSTOM.BIN"));
    for (int i = 0; i < formats->Count() && i < 16; ++i) {
        TXMLMeteoFormat* format = formats->Get_Item(i);
        const int type = format->Get_Type();
        FUZZ_PROMISE(type >= 0 && type <= 6);
        FUZZ_PROMISE(formats->FindByType(quint8(type))->Get_Type() == type);
        Refusable([&] { format->SaveToFile(target, folder.filePath(QStringLiteral("archive"))); });
        // Nothing outside the target is ever written.
        FUZZ_PROMISE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size() <= 1);
        TStringList lines;
        format->LoadIntoStrings(lines);
        (void)format->GetDataStream()->size();
    }
    QFile::remove(target);
}

}  // namespace fuzz
