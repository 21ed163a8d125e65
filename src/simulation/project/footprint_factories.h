#pragma once

// Makes the project's GetGeometry give the twelve parametric footprints,
// each for its own geometry type.
void InstallFootprintGeometries();
