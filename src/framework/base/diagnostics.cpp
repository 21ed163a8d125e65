/*
 * Defines the category objects that the header declares; each must be defined exactly once in the
 * program.
 */
#include "framework/base/diagnostics.h"

Q_LOGGING_CATEGORY(lcOrvFramework, "orv.framework")
Q_LOGGING_CATEGORY(lcOrvLogging, "orv.logging")
Q_LOGGING_CATEGORY(lcOrvModels, "orv.models")
Q_LOGGING_CATEGORY(lcOrvDocument, "orv.document")
Q_LOGGING_CATEGORY(lcOrvUi, "orv.ui")
Q_LOGGING_CATEGORY(lcOrvSimulation, "orv.simulation")
