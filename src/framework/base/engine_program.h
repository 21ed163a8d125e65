#pragma once

#include <QString>

// The engine program Name of Folder as a full path: Name + ".exe" (the
// installed engines' names), else the bare Name (an engine built for this
// system), letter case ignored either way; empty when neither exists.
QString FindEngineProgram(const QString& Folder, const QString& Name);
