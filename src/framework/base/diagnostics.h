#pragma once

#include <QLoggingCategory>

// Developer diagnostics go through one Qt logging category per subsystem,
// never through bare qDebug/qWarning or the error output directly:
//
//     qCWarning(lcOrvModels) << "aid rates missing in" << fileName;
//
// QT_LOGGING_RULES chooses what is printed ("orv.models.debug=false",
// "orv.*=false"). What the program logs for its user goes to the log
// component, not here. A message for the user of a run without window (a
// start-up warning, a dialog answered without screen) goes to the error
// output through the category of its subsystem.
Q_DECLARE_LOGGING_CATEGORY(lcOrvFramework)   // "orv.framework": framework/ outside logging/
Q_DECLARE_LOGGING_CATEGORY(lcOrvLogging)     // "orv.logging": framework/logging, the log receiver
Q_DECLARE_LOGGING_CATEGORY(lcOrvModels)      // "orv.models": models/
Q_DECLARE_LOGGING_CATEGORY(lcOrvDocument)    // "orv.document": document/
Q_DECLARE_LOGGING_CATEGORY(lcOrvUi)          // "orv.ui": ui/
Q_DECLARE_LOGGING_CATEGORY(lcOrvSimulation)  // "orv.simulation": simulation/
