#pragma once

#include "document/core/mesure_item_list.h"

#include <QString>
#include <QtGlobal>

// What a measure image points at: the field of the measures it follows,
// their bit in that field and the catalogue measure, with the measures
// found for it.
class TOrvMeasureInfo
{
public:
    TOrvMeasureInfo() = default;
    TOrvMeasureInfo(QString XMLFieldName, quint32 BitMask, QString ID)
        : FXMLFieldName(std::move(XMLFieldName)), FBitMask(BitMask), FID(std::move(ID))
    {
    }
    TOrvMeasureInfo(const TOrvMeasureInfo&) = delete;
    TOrvMeasureInfo& operator=(const TOrvMeasureInfo&) = delete;

    const QString& XMLFieldName() const { return FXMLFieldName; }
    void SetXMLFieldName(const QString& Value) { FXMLFieldName = Value; }
    quint32 BitMask() const { return FBitMask; }
    void SetBitMask(quint32 Value) { FBitMask = Value; }
    const QString& ID() const { return FID; }
    void SetID(const QString& Value) { FID = Value; }
    TMesureItemList& Measures() { return FMeasures; }

    // The field, bit and measure of Source; the measures found stay.
    void Assign(const TOrvMeasureInfo& Source);

private:
    QString FXMLFieldName;
    quint32 FBitMask = 0;
    QString FID;
    TMesureItemList FMeasures;
};
