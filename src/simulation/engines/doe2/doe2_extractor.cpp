#include "simulation/engines/doe2/doe2_extractor.h"

#include "simulation/engines/doe2/doe2_economics_reports.h"
#include "simulation/engines/doe2/doe2_info.h"
#include "simulation/engines/doe2/doe2_loads_reports.h"
#include "simulation/engines/doe2/doe2_messages.h"
#include "simulation/engines/doe2/doe2_plant_reports.h"
#include "simulation/engines/doe2/doe2_report_bep.h"
#include "simulation/engines/doe2/doe2_report_hr.h"
#include "simulation/engines/doe2/doe2_report_psb.h"
#include "simulation/engines/doe2/doe2_report_pse.h"
#include "simulation/engines/doe2/doe2_report_psf.h"
#include "simulation/engines/doe2/doe2_system_reports.h"
#include "simulation/project/simulation_report.h"

#include <string_view>

namespace
{

// By mode, one character per bit: "1" reads the bit's report. Bits in
// order: gen0 gen1 PSB PSE BEPS BEPU LVB LSB LSA info mess SSF PSD SVA PVA
// SSP SSD ESE ESD HR LVD SSB PSF SSA LSC REFG SSH PSH.
constexpr std::array<std::string_view, TOrvDoe2Extractor::ModeCount> ModeReads{
    "..11111111111111111111111111",  // 0 everything
    "......11111.........1...1...",  // 1 loads
    "..1111....1111111....111.111",  // 2 final run
    ".........111.1.11....1.1.11.",  // 3 final run without plant
    "..1111....111111111..111.111",  // 4 with economics
    ".........111.1.11....1.1.11.",  // 5 sizing
    "..1111....1111111..1.111.111",  // 6 with hourly reports
    "......11111........11...1...",  // 7 loads with hourly reports
    "..1111....1111111111.111.111",  // 8 with economics and hourly reports
    ".........1..................",  // 9 information only
    ".........111.1111....1.1.111",  // 10 the systems of a DOE-2.2 building
};

using TReaderMaker = std::unique_ptr<TOrvCustomReport> (*)(TOrvDoe2Extractor&);

// A reader that reads its own way when it is made.
template <class T> std::unique_ptr<TOrvCustomReport> MakeRead(TOrvDoe2Extractor& Extractor)
{
    auto reader = std::make_unique<T>(&Extractor);
    reader->Read();
    return reader;
}

// A reader of every listed report of its identifier, by the engine's reading.
template <class T, const char16_t* Id>
std::unique_ptr<TOrvCustomReport> MakeListed(TOrvDoe2Extractor& Extractor)
{
    return TOrvCustomReport::MakeListed<T>(&Extractor, QString::fromUtf16(Id));
}

constexpr char16_t PsbId[] = u"PS-B";
constexpr char16_t BepsId[] = u"BEPS";
constexpr char16_t BepuId[] = u"BEPU";
constexpr char16_t SspId[] = u"SS-P";
constexpr char16_t PseId[] = u"PS-E";
constexpr char16_t PsdId[] = u"PS-D";
constexpr char16_t PvaId[] = u"PV-A";
constexpr char16_t PshId[] = u"PS-H";
constexpr char16_t PsfId[] = u"PS-F";

// The reader of each bit; a bit without one is a report that cannot be
// read, whose bit is set.
std::array<TReaderMaker, TOrvDoe2Extractor::BitCount> ReaderMakers()
{
    std::array<TReaderMaker, TOrvDoe2Extractor::BitCount> makers{};
    makers[2] = &MakeListed<TOrvDOE2rapportPSB, PsbId>;
    makers[3] = &MakeListed<TOrvDOE2rapportPSE, PseId>;
    makers[4] = &MakeListed<TOrvDOE2rapportBEP, BepsId>;
    makers[5] = &MakeListed<TOrvDOE2rapportBEP, BepuId>;
    makers[6] = &MakeRead<TOrvDOE2rapportLVB>;
    makers[7] = &MakeRead<TOrvDOE2rapportLSB>;
    makers[8] = &MakeRead<TOrvDOE2rapportLSA>;
    makers[TOrvDoe2Extractor::InfoBit] = &MakeRead<TOrvDOE2Info>;
    makers[TOrvDoe2Extractor::MessBit] = &MakeRead<TOrvDOE2messages>;
    makers[11] = &MakeRead<TOrvDOE2rapportSSF>;
    makers[12] = &MakeListed<TOrvDOE2rapportPSD, PsdId>;
    makers[13] = &MakeRead<TOrvDOE2rapportSVA>;
    makers[14] = &MakeListed<TOrvDOE2rapportPVA, PvaId>;
    makers[15] = &MakeListed<TOrvDOE2rapportSSP, SspId>;
    makers[16] = &MakeRead<TOrvDOE2rapportSSD>;
    makers[17] = &MakeRead<TOrvDOE2rapportESE>;
    makers[18] = &MakeRead<TOrvDOE2rapportESD>;
    makers[TOrvDoe2Extractor::HrBit] = &MakeRead<TOrvDOE2rapportHR>;
    makers[20] = &MakeRead<TOrvDOE2rapportLVD>;
    makers[21] = &MakeRead<TOrvDOE2rapportSSB>;
    makers[22] = &MakeListed<TOrvDOE2rapportPSF, PsfId>;
    makers[23] = &MakeRead<TOrvDOE2rapportSSA>;
    makers[24] = &MakeRead<TOrvDOE2rapportLSC>;
    makers[25] = &MakeRead<TOrvDOE2rapportREFG>;
    makers[26] = &MakeRead<TOrvDOE2rapportSSH>;
    makers[27] = &MakeListed<TOrvDOE2rapportPSH, PshId>;
    return makers;
}

}  // namespace

TOrvDoe2Extractor::~TOrvDoe2Extractor() = default;

bool TOrvDoe2Extractor::ReadsInMode(int Mode, int Bit)
{
    return Mode >= 0 && Mode < ModeCount && Bit >= FirstReaderBit && Bit < BitCount &&
           ModeReads[static_cast<std::size_t>(Mode)][static_cast<std::size_t>(Bit)] == '1';
}

void TOrvDoe2Extractor::Execute()
{
    TOrvCustomExtractor::Execute();
    if (SimReport() && SimReport()->Defined()) {
        static const std::array<TReaderMaker, BitCount> makers = ReaderMakers();
        for (int bit = FirstReaderBit; bit < BitCount; ++bit) {
            if (!ReadsInMode(Mode(), bit)) {
                continue;
            }
            const TReaderMaker maker = makers[static_cast<std::size_t>(bit)];
            std::unique_ptr<TOrvCustomReport> reader = maker ? maker(*this) : nullptr;
            AddErr(bit, reader && reader->Defined());
            FReaders[static_cast<std::size_t>(bit - FirstReaderBit)] = std::move(reader);
        }
        SetDefined(true);
    }
    AddErr(0, Defined());
}

void TOrvDoe2Extractor::FreeReports()
{
    for (std::unique_ptr<TOrvCustomReport>& reader : FReaders) {
        reader.reset();
    }
}

TOrvCustomReport* TOrvDoe2Extractor::Reader(int Bit) const
{
    return Bit >= FirstReaderBit && Bit < BitCount
               ? FReaders[static_cast<std::size_t>(Bit - FirstReaderBit)].get()
               : nullptr;
}

// The makers above fix each bit's reader class.
TOrvDOE2Info* TOrvDoe2Extractor::Info() const
{
    return static_cast<TOrvDOE2Info*>(Reader(InfoBit));
}

TOrvDOE2messages* TOrvDoe2Extractor::Mess() const
{
    return static_cast<TOrvDOE2messages*>(Reader(MessBit));
}

TOrvDOE2rapportPSB* TOrvDoe2Extractor::PSB() const
{
    return static_cast<TOrvDOE2rapportPSB*>(Reader(PsbBit));
}

TOrvDOE2rapportHR* TOrvDoe2Extractor::HR() const
{
    return static_cast<TOrvDOE2rapportHR*>(Reader(HrBit));
}

double TOrvDoe2Extractor::FacteurUtilisation(int Energie, int Mois) const
{
    static constexpr std::array<int, 12> days{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const TOrvDOE2rapportPSB* psb = PSB();
    if (!psb || !psb->IsFuelDefined(Energie) || Mois < 0 || Mois > 12) {
        return -1;
    }
    const auto monthly = [&](int month) {
        const double hours = psb->GetPeakDemand(Energie, month) * days[static_cast<std::size_t>(month)] * 24;
        return hours > 0 ? psb->GetEnergy(Energie, month) / hours : -1.0;
    };
    if (Mois < 12) {
        return monthly(Mois);
    }
    // The year is the mean of the months that have a factor.
    double sum = 0;
    int months = 0;
    for (int month = 0; month < 12; ++month) {
        const double factor = monthly(month);
        if (factor > 0) {
            sum += factor;
            ++months;
        }
    }
    return months > 0 ? sum / months : -1;
}

bool TOrvDoe2Extractor::GetMessOK() const
{
    return Mess() && Mess()->Defined();
}

bool TOrvDoe2Extractor::HasDesignDayReport(TOrvCustomExtractor& Extractor, bool SystemsReport)
{
    TOrvCustomSimulationReport* index = Extractor.SimReport();
    if (!index) {
        return false;
    }
    const TStringList entries =
        index->GetListeSL(SystemsReport ? QStringLiteral("SS-J") : QStringLiteral("LS-B"));
    for (const QString& entry : entries.Lines()) {
        if (index->GetReport(entry) && !index->Report.IsEmpty() && index->Report[0].contains(u"DESIGN DAY")) {
            return true;
        }
    }
    return false;
}
