#include "document/core/control_parameters.h"

#include "framework/base/orv_exception.h"

#include <limits>
#include <memory>

namespace
{

std::unique_ptr<TOrvNuvControlParameters>& DefaultParameters()
{
    static std::unique_ptr<TOrvNuvControlParameters> parameters =
        std::make_unique<TOrvNuvControlParameters>();
    return parameters;
}

TOrvNuvControlParameters* gInstalled = nullptr;

}  // namespace

void CountNesting(int& Counter, bool Value, const char* Name)
{
    if (Value) {
        if (Counter == std::numeric_limits<int>::max())
            throw EOrvException(QStringLiteral("Débordement de l'entier : ") + QString::fromLatin1(Name));
        ++Counter;
        return;
    }
    if (Counter <= 0)
        throw EOrvException(QStringLiteral("ERREUR : ") + QString::fromLatin1(Name) +
                            QStringLiteral(" à Zero !!!"));
    --Counter;
}

void TOrvNuvControlParameters::SetDisplayingData(bool value)
{
    CountNesting(FDisplayingData, value, "DisplayingData");
}

void TOrvNuvControlParameters::OnApplicationEvents(void*, TOrvApplicationEvents) {}

TOrvNuvControlParameters& NuvControlParameters()
{
    return gInstalled ? *gInstalled : *DefaultParameters();
}

void SetNuvControlParameters(TOrvNuvControlParameters* parameters)
{
    gInstalled = parameters;
}

TOrvNuvControlParameters* InstalledNuvControlParameters()
{
    return gInstalled;
}

void ResetNuvControlParameters()
{
    gInstalled = nullptr;
    DefaultParameters() = std::make_unique<TOrvNuvControlParameters>();
}
