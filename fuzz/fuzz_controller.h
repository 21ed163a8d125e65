#pragma once

// The application controller of the targets that open documents: made once
// per process on the program folder, initialized as the program starts.

#include "fuzz_program.h"

#include "document/building/vocation.h"
#include "document/controller/nuv_application.h"

#include <cstdlib>
#include <functional>

namespace fuzz
{

inline TOrvNuvApplication& Controller()
{
    static TOrvNuvApplication& controller = [] {
        InstallProgram();
        SetNuvApplication(std::make_unique<TOrvNuvApplication>(
            TOrvNuvEnvironment{ProgramFolder(), {}, QStringLiteral("orvipr.INI")}));
        if (!NuvApplication()->Initialize(&TXMLNodeFactoryOf<TXMLVocationContainer>, TOrvFlavour::flNuv, {}))
            std::abort();
        return std::ref(*NuvApplication());
    }();
    return controller;
}

}  // namespace fuzz
