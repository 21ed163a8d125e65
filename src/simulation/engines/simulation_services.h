#pragma once

// Puts the simulation side under the document: the controller's engine
// services become the engine project's. Called once at start-up, beside
// the document's classes.
void InstallSimulationServices();
