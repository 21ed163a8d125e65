#pragma once

#include "framework/model/var_list.h"
#include "simulation/model/global_input_files.h"
#include "simulation/model/hvac_system.h"
#include "simulation/model/support/model_doubles.h"

#include <gtest/gtest.h>

// A building run by one engine, its engine input started empty, and what
// the parts of its systems write into it.
struct THvacPartsWorld
{
    explicit THvacPartsWorld(TOrvCalculationType Type = TOrvCalculationType::ctDOE2, int RuleType = 1)
        : rule(RuleType), calculation(Type)
    {
        TOrvInputFile& input = EngineInputFile();
        input.clearAll();
        input.InitAll(&calculation, QString(), true, QChar(), TOrvInputFile::SectionPrefix(Type));
    }

    TOrvHvacCustomSystem& Add(TOrvHvacSystemType Type)
    {
        TOrvHvacCustomSystem* system = building.NewHvac(Type, TOrvHvacSystemType::sysNil, true);
        EXPECT_NE(system, nullptr);
        return *system;
    }

    static QString Value(const char* Key) { return EngineInputFile().ListVal.Values(QLatin1String(Key)); }
    static bool Written(const char* Key) { return EngineInputFile().ListVal.Contains(QLatin1String(Key)); }

    TFakeProject project;
    TFakeRule rule;
    TFakeCalculation calculation;
    TStubBuilding building{&project, &rule, &calculation};
};

// Frees the engine input that the worlds of a test wrote into.
class HvacPartsTest : public ::testing::Test
{
protected:
    void TearDown() override { FreeGlobalInputFiles(); }
};

// The value of a key in an object's listing; "?" when it is not listed.
template <class TListed> QString ListedValue(TListed& Object, const QString& Key)
{
    TOrvvarList sl;
    Object.Vlist(sl);
    return sl.GetVarS(Key, QStringLiteral("?"));
}
