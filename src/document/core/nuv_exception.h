#pragma once

#include "framework/base/orv_exception.h"

// An error whose message the user reads as it stands, without the recovery
// that other unexpected errors get.
class eNuvException : public EOrvException
{
public:
    using EOrvException::EOrvException;
};
