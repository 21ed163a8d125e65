/*
 * Holds the state that the data-bound controls share and passes on what they change.
 * NuvControlParameters() hands out the installed object or else a default built on first use, so
 * callers reach one common state without keeping a pointer. Display nesting goes through
 * CountNesting, while events go to the single OnApplicationEvents slot and then to the registry.
 * The engine reader lies outside the object, so installing or resetting the parameters leaves it
 * in place.
 */
#include "document/core/control_parameters.h"

#include "framework/base/diagnostics.h"
#include "framework/base/orv_exception.h"

#include <algorithm>
#include <limits>
#include <memory>

namespace
{

// Returns the owning pointer itself by reference, so that ResetNuvControlParameters can put a new
// object in it.
std::unique_ptr<TOrvNuvControlParameters>& DefaultParameters()
{
    static std::unique_ptr<TOrvNuvControlParameters> parameters =
        std::make_unique<TOrvNuvControlParameters>();
    return parameters;
}

TOrvNuvControlParameters* gInstalled = nullptr;
TOrvSimEngineReader gSimEngineReader = nullptr;

}  // namespace

void CountNesting(int& Counter, bool Value, const char* Name)
{
    if (Value) {
        // Tested before the increment, because overflowing a signed integer is undefined
        // behaviour.
        if (Counter == std::numeric_limits<int>::max())
            throw EOrvException(QStringLiteral("Débordement de l'entier : ") + QString::fromLatin1(Name));
        ++Counter;
        return;
    }
    // Tested before the decrement, so a throw leaves the counter as it was: true, true, false,
    // false takes it 0, 1, 2, 1, 0, and one more false raises.
    if (Counter <= 0)
        throw EOrvException(QStringLiteral("ERREUR : ") + QString::fromLatin1(Name) +
                            QStringLiteral(" à Zero !!!"));
    --Counter;
}

TOrvNuvControlParameters::TOrvNuvControlParameters()
{
    // Back colour and font colour of each style; none sets a font style.
    struct Row
    {
        TOrvColor Back;
        TOrvColor Font;
    };
    static constexpr Row rows[StyleCount] = {
        {clWindow, clWindowText},        // items of a combo box
        {clBtnFace, clInactiveCaption},  // not used
        {clWindow, clHotLight},          // prescribed, to be computed, computed
        {clWindow, clWindowText},        // normal, changes not shown apart
        {clWindow, clGreen},             // normal, still the default
        {clWindow, clModifiedOrange},    // normal, changed by the user
    };
    // Going through the setters also marks both colours as assigned. The bold, italic and
    // underline marks stay clear, so applying one of these styles keeps the control's own font
    // style.
    for (int i = 0; i < StyleCount; ++i) {
        FStyles[i].SetBackColor(rows[i].Back);
        FStyles[i].SetFontColor(rows[i].Font);
    }
}

TOrvSimEngine TOrvNuvControlParameters::SimEngine() const
{
    if (!FXMLProjet || !gSimEngineReader)
        return TOrvSimEngine::seManual;
    return gSimEngineReader(FXMLProjet);
}

void TOrvNuvControlParameters::SetDisplayingData(bool value)
{
    CountNesting(FDisplayingData, value, "DisplayingData");
}

TOrvCtrlStyle& TOrvNuvControlParameters::GetStyle(int Index)
{
    if (Index < 0 || Index >= StyleCount)
        throw EOrvException(QStringLiteral("Style de contrôle inexistant : %1").arg(Index));
    return FStyles[Index];
}

void TOrvNuvControlParameters::HandleEvents(IOrvObject* Sender, TOrvApplicationEvents AppEvents)
{
    if (FOnApplicationEvents)
        FOnApplicationEvents.Code(Sender, AppEvents);
    // The loop runs over a copy because a handler may register or unregister, which would
    // invalidate iterators into FHandlers.
    const std::vector<TOnApplicationEvents> handlers = FHandlers;
    for (const TOnApplicationEvents& handler : handlers)
        if (handler)
            handler.Code(Sender, AppEvents);
}

void TOrvNuvControlParameters::HandleMesureDataChange(IOrvObject* Control,
                                                      const std::vector<IOrvObject*>& Images)
{
    if (FOnMeasureDataChange)
        FOnMeasureDataChange.Code(Control, Images);
}

bool TOrvNuvControlParameters::RegisterEventHandler(TOnApplicationEvents Handler)
{
    // Removing first keeps one entry per owner and moves a repeated owner to the end: with A, B
    // registered, A again gives B, A. Handlers with a null Owner count as one owner and replace
    // each other.
    if (UnRegisterEventHandler(Handler.Owner))
        qCDebug(lcOrvDocument) << "Already Register...";
    FHandlers.push_back(std::move(Handler));
    return true;
}

bool TOrvNuvControlParameters::UnRegisterEventHandler(const void* Owner)
{
    const auto found = std::find_if(FHandlers.begin(), FHandlers.end(),
                                    [Owner](const TOnApplicationEvents& h) { return h.Owner == Owner; });
    if (found == FHandlers.end())
        return false;
    FHandlers.erase(found);
    // Erasing keeps the vector's capacity; swapping with an empty one gives the storage back.
    if (FHandlers.empty())
        std::vector<TOnApplicationEvents>().swap(FHandlers);
    return true;
}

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
    // The previous default object is destroyed here, so a reference taken earlier from
    // NuvControlParameters() must not be used afterwards.
    DefaultParameters() = std::make_unique<TOrvNuvControlParameters>();
}

void SetControlSimEngineReader(TOrvSimEngineReader Reader)
{
    gSimEngineReader = Reader;
}

TOrvSimEngineReader ControlSimEngineReader()
{
    return gSimEngineReader;
}
