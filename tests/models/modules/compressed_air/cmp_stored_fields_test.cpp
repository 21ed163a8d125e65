/*
 * Checks that the stored-field tables of the compressed-air classes carry their values through a
 * write and a read. A test takes a class's static table, a source object and a fresh one; three
 * tests leave the round trip to the shared helper. The measure base does the same steps by hand,
 * because its connection must hold a value the measure accepts.
 */
#include "framework/template/stored_fields.h"
#include "models/modules/compressed_air/air_audit.h"
#include "models/modules/compressed_air/cmp_equipment.h"
#include "models/modules/compressed_air/cmp_measures.h"

#include "support/process_state.h"
#include "support/stored_fields_round_trip.h"

#include <gtest/gtest.h>

namespace
{

TEST(CmpStoredFields, AirAudit)
{
    // The audit reads the compressed-air part of the library, which installs its reader.
    const test_support::TResetAtExit reset{"module library"};
    // Declared after the reset object, so both audits are destroyed before it runs.
    TOrvcmpAirAudit source(nullptr);
    TOrvcmpAirAudit fresh(nullptr);
    test_support::ExpectFieldsRoundTrip(TOrvcmpAirAudit::StoredFields(), source, fresh);
}

TEST(CmpStoredFields, DemandPeriod)
{
    TOrvCmpAirFlowItem source(nullptr);
    TOrvCmpAirFlowItem fresh(nullptr);
    test_support::ExpectFieldsRoundTrip(TOrvCmpAirFlowItem::StoredFields(), source, fresh);
}

TEST(CmpStoredFields, EquipmentItem)
{
    TOrvCmpEquipmentItem source(nullptr, nullptr);
    TOrvCmpEquipmentItem fresh(nullptr, nullptr);
    test_support::ExpectFieldsRoundTrip(TOrvCmpEquipmentItem::StoredFields(), source, fresh);
}

TEST(CmpStoredFields, MeasureBase)
{
    using TTable = TOrvFieldTable<TOrvcmpCustomMeasure>;
    const TTable& table = TOrvcmpCustomMeasure::StoredFields();
    // The table belongs to the base class, so a concrete measure is used through base references.
    TOrvcmpMeasure3 sourceMeasure(nullptr);
    TOrvcmpMeasure3 freshMeasure(nullptr);
    TOrvcmpCustomMeasure& source = sourceMeasure;
    TOrvcmpCustomMeasure& fresh = freshMeasure;
    // This must come before SetConnection, or the distinct number would overwrite the valid
    // connection.
    test_support::SetDistinctFields(table, source);
    // A connection is one the measure offers; the distinct number is none.
    source.SetConnection(TOrvcmpEquipmentConnection::cecToExistingFixKomp);
    TOrvMemIniFile values;
    table.Write(source, values, QStringLiteral("MESU5"));
    table.Read(fresh, values, QStringLiteral("MESU5"));
    for (const TTable::TRow& row : table.Rows()) {
        SCOPED_TRACE(row.Key.toStdString());
        // Without this check, a key that was never written could pass when the fresh default
        // equals the source value.
        EXPECT_TRUE(values.ValueExists(QStringLiteral("MESU5"), row.Key));
        EXPECT_EQ(row.Get(fresh), row.Get(source));
    }
    EXPECT_EQ(fresh.StoredConnection(), TOrvcmpEquipmentConnection::cecToExistingFixKomp);
    EXPECT_TRUE(fresh.Selected());
}

}  // namespace
