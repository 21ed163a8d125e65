#pragma once

#include "framework/base/orv_types.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The values the whole process shares (globals and singletons), in one list:
// a new global joins ProcessValues() with a text that tells two states apart
// and a reset to the state the program starts in. The test mains install the
// guard, which fails the test that leaves one of them changed.
namespace test_support
{

struct TProcessValue
{
    const char* Name;
    std::function<std::string()> Describe;
    std::function<void()> Reset;  // back to the state at program start
};

const std::vector<TProcessValue>& ProcessValues();

// Puts every value back as the program starts (fixtures that change many).
void ResetProcessState();

// Snapshots every value when a test starts; when it ends, a value left
// changed fails the test and is reset, so that the next test starts clean.
std::unique_ptr<testing::TestEventListener> NewProcessStateGuard();

// Resets the named values of ProcessValues() when the scope ends, also when
// an assertion leaves the test early: declared after the object a test
// installs, it clears the global before that object goes.
class TResetAtExit
{
public:
    explicit TResetAtExit(std::initializer_list<std::string_view> Names);
    // A group of values (below) and the test's own further ones.
    TResetAtExit(std::span<const std::string_view> Group, std::initializer_list<std::string_view> More);
    ~TResetAtExit();
    TResetAtExit(const TResetAtExit&) = delete;
    TResetAtExit& operator=(const TResetAtExit&) = delete;

private:
    void Add(std::string_view Name);

    std::vector<const TProcessValue*> FValues;
};

// The factories the simulation library installs for every engine: a test
// that installs them resets them all.
inline constexpr std::array<std::string_view, 9> kEngineFactories{
    "engine services factory",       "simulation calculation factories",   "simulation rule factories",
    "simulation building factories", "simulation thermal-space factories", "simulation HVAC system factories",
    "simulation report factories",   "simulation extractor factories",     "simulation geometry factories"};

// Sets a global variable for the lifetime of the scope.
template <class T> class TGlobalScope
{
public:
    TGlobalScope(T& Global, T Value) : FGlobal(Global), FPrevious(Global) { FGlobal = std::move(Value); }
    ~TGlobalScope() { FGlobal = FPrevious; }
    TGlobalScope(const TGlobalScope&) = delete;
    TGlobalScope& operator=(const TGlobalScope&) = delete;

private:
    T& FGlobal;
    T FPrevious;
};

// Sets the caption language for the lifetime of the scope.
class TCaptionLanguageScope : public TGlobalScope<TOrvLanguage>
{
public:
    explicit TCaptionLanguageScope(TOrvLanguage Language) : TGlobalScope(gCaptionLanguage, Language) {}
};

}  // namespace test_support
