#pragma once

// A point or a vector of three coordinates.
struct rTOrvxyzValues
{
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};
