#pragma once

#include <QString>

#include <initializer_list>

struct TOrvZqProjectTypes
{
    // The kinds of module project; their stored integers are those of
    // TypeToXML, not the ordinals.
    enum class TType
    {
        zqptUndefined,
        zqptRefrigeration,
        zqptLighting,
        zqptAirCompression,
        zqptPumpEFV,
        zqptPumpFIX,
        zqptPumpVAR,
        zqptVentilationEFV,
        zqptVentilationFIX,
        zqptPower_Tool,
        zqtpOther,
    };

    // The three raise ENoCaseForValue for a value outside the table.
    static QString TypeAsText(TType TypeOf);
    static TType TypeFromXML(int Typeof);
    static int TypeToXML(TType Typeof);
};

struct TOrvUnitsDisplayModes
{
    enum class TMode
    {
        udmNotAvailable,
        udmImperial,
        udmMetric,
    };
};

struct TOrvLockTypes
{
    enum class TType
    {
        ltTechnical,
        ltAdministrative,
        ltFinancial,
    };

    // The parts of a module project that are locked: none for a working
    // file, all of them for a validated one.
    class TTypes
    {
    public:
        TTypes() = default;
        TTypes(std::initializer_list<TType> types);
        static TTypes All();

        bool Contains(TType type) const;
        bool IsEmpty() const { return FBits == 0; }
        void Include(TType type);
        void Exclude(TType type);

        friend bool operator==(TTypes, TTypes) = default;

    private:
        static unsigned Bit(TType type) { return 1u << static_cast<unsigned>(type); }

        unsigned FBits = 0;
    };
};
