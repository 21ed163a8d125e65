/*
 * Checks the functions that describe a project type: tag, caption, autonomy, the type it is listed
 * under and whether it can be created. A table runs the first four over selected types, switching
 * the global caption language between two caption calls. Separate tests cover the way back from
 * tag to type and the types that may be created.
 */
#include "models/modules/base/pme_project_type.h"

#include "framework/base/orv_types.h"
#include "support/process_state.h"

#include <gtest/gtest.h>

namespace
{

TEST(PmeProjectType, TagsCaptionsAndListTypes)
{
    struct TCase
    {
        TOrvPmeProjectType TypeOf;
        const char* Tag;
        const char* French;
        const char* English;
        bool Autonomous;
        TOrvPmeProjectType ListType;
    };
    using T = TOrvPmeProjectType;
    // The three autonomous types are listed under themselves, while pptPompFix, pptVent and
    // pptGeneral fall under pptOther. Not being autonomous does not always mean pptOther:
    // pptUndefined and pptMain keep their own type.
    const TCase cases[] = {
        {T::pptUndefined, "x", "x", "x", false, T::pptUndefined},
        {T::pptMain, "MAIN", "Main", "Main", false, T::pptMain},
        {T::pptOther, "OTH", "Autre", "Other", false, T::pptOther},
        {T::pptRefrigeration, "RFG", "Réfrigération", "Refrigeration", true, T::pptRefrigeration},
        {T::pptEclairage, "ECL", "Éclairage", "Lighting", true, T::pptEclairage},
        {T::pptCompression, "CMP", "Compression", "Compression", true, T::pptCompression},
        {T::pptPompFix, "PFX", "Pompage fixe", "Pumping fixed", false, T::pptOther},
        {T::pptVent, "VEN", "Ventilation", "Ventilation", false, T::pptOther},
        {T::pptGeneral, "GEN", "Général", "General", false, T::pptOther},
    };
    // Entering the scope with the current language changes nothing yet; it is there so that the
    // assignments in the loop do not outlast the test.
    const test_support::TCaptionLanguageScope language(gCaptionLanguage);
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Tag);
        EXPECT_EQ(PmeProjectTypeTag(c.TypeOf), c.Tag);
        // Captions follow the global at each call, unlike library strings, which are fixed at
        // loading.
        gCaptionLanguage = TOrvLanguage::lgFrench;
        EXPECT_EQ(PmeProjectTypeCaption(c.TypeOf), QString::fromUtf8(c.French));
        gCaptionLanguage = TOrvLanguage::lgEnglish;
        EXPECT_EQ(PmeProjectTypeCaption(c.TypeOf), QString::fromUtf8(c.English));
        EXPECT_EQ(PmeIsAutonomous(c.TypeOf), c.Autonomous);
        EXPECT_EQ(PmeTypeOfList(c.TypeOf), c.ListType);
    }
}

TEST(PmeProjectType, TagLookupIgnoresCaseAndBlanks)
{
    TOrvPmeProjectType typeOf = TOrvPmeProjectType::pptUndefined;
    EXPECT_TRUE(PmeProjectTypeFromTag(QStringLiteral(" rfg "), typeOf));
    EXPECT_EQ(typeOf, TOrvPmeProjectType::pptRefrigeration);
    EXPECT_TRUE(PmeProjectTypeFromTag(QStringLiteral("Ven"), typeOf));
    EXPECT_EQ(typeOf, TOrvPmeProjectType::pptVent);
    // An unknown tag and a null string are reported by the return value, without an exception.
    EXPECT_FALSE(PmeProjectTypeFromTag(QStringLiteral("XYZ"), typeOf));
    EXPECT_FALSE(PmeProjectTypeFromTag(QString(), typeOf));
}

TEST(PmeProjectType, OnlyModuleKindsAreCreatable)
{
    EXPECT_FALSE(PmeIsCreatable(TOrvPmeProjectType::pptMain));
    EXPECT_FALSE(PmeIsCreatable(TOrvPmeProjectType::pptAutonome));
    EXPECT_FALSE(PmeIsCreatable(TOrvPmeProjectType::pptOther));
    EXPECT_TRUE(PmeIsCreatable(TOrvPmeProjectType::pptRefrigeration));
    // Creatable and autonomous are separate questions: pptGeneral can be created although it is
    // not autonomous.
    EXPECT_TRUE(PmeIsCreatable(TOrvPmeProjectType::pptGeneral));
}

}  // namespace
