#pragma once

#include <functional>

// Where a converter reports a code outside its table, with the six-digit
// build error: the model builder installs it while it builds a model. With
// none installed nothing is reported; the converter always gives its
// neutral value.
using TBuildErrorHook = std::function<void(int ErrorCode)>;
void SetBuildErrorHook(TBuildErrorHook Hook);
bool HasBuildErrorHook();
// Reports through the installed hook; nothing without one.
void ReportBuildError(int ErrorCode);
